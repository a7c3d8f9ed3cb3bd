#!/usr/bin/env bash
# Two starts on one data folder: the second brings the first to the front and
# ends without a window of its own and without writing a file, so the first
# keeps the only score book. A copy killed with kill -9 leaves no lock that
# keeps the next start out, and every accepted time comes back.
source "$(dirname "$0")/lib.sh"
write_quick_settings "$APP"
count_main() { xdotool search --onlyvisible --name "$MAIN_TITLE" 2>/dev/null | wc -l; }

start_app
FIRST=$PID
win=$(wait_window "$MAIN_TITLE")
keyboard_attempt "$win"
sleep 0.5
[ -f "$APP/自动保存.txt" ] || fail "no recovery copy after an accept"
before=$(md5sum <"$APP/自动保存.txt")

# The second start: it ends by itself, and only one main window is there.
"$APP/velquist" >"$WORK/second.log" 2>&1 &
SECOND=$!
for _ in $(seq 1 100); do
  kill -0 "$SECOND" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$SECOND" 2>/dev/null; then
  kill "$SECOND"
  fail "the second start is still running"
fi
wait "$SECOND" || fail "the second start ended with $?"
[ "$(count_main)" -eq 1 ] || fail "$(count_main) main windows"
[ "$(md5sum <"$APP/自动保存.txt")" = "$before" ] || fail "the second start wrote the recovery copy"
[ -z "$(xdotool search --onlyvisible --name "信息" 2>/dev/null || true)" ] ||
  fail "the second start showed a message instead of calling the first"

# The first goes on; then it dies without a word.
keyboard_attempt "$win"
sleep 0.5
kill -9 "$FIRST"
wait "$FIRST" 2>/dev/null || true
wait_gone "$MAIN_TITLE"

start_app
win=$(wait_window "$MAIN_TITLE")
stats=$(copy_report "$win")
n=$(report_text | report_count)
[ "$n" -eq 2 ] || fail "the report counts $n times, not the 2 accepted"
echo "ok"
