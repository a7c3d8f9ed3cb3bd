#!/usr/bin/env bash
# A second velquist.exe on the same folder brings the running one forward
# and ends at once with 0; the running one goes on and nothing else opens.
# The lock file beside the exe lives as long as the running program: the
# second start leaves it, the program's end takes it away.
source "$(dirname "$0")/lib.sh"

write_quick_settings "$APP"
start_app
main=$(wait_window "$MAIN_TITLE")
sleep 1
start=$(date +%s%N)
status=0
(cd "$APP" && timeout 20 "$WINE64" "$APP/velquist.exe" >"$WORK/second.log" 2>&1 </dev/null) ||
  status=$?
took=$((($(date +%s%N) - start) / 1000000))
[ "$status" -eq 0 ] || fail "second start ended with $status after $took ms"
[ "$took" -lt 15000 ] || fail "second start took $took ms"
[ -z "$(xdotool search --onlyvisible --name "信息" 2>/dev/null || true)" ] ||
  fail "the second start showed a message instead of bringing the first forward"
kill -0 "$PID" 2>/dev/null || fail "the running program ended"
[ "$(xdotool search --onlyvisible --name "$MAIN_TITLE" | wc -l)" -eq 1 ] ||
  fail "not exactly one main window"
[ -f "$APP/.velquist.lock" ] || fail "the second start removed the running program's lock file"
shot "after"
xdotool key alt+F4
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
[ ! -e "$APP/.velquist.lock" ] || fail "the lock file stayed after the program ended"
echo "second start under Wine: ok ($took ms)"
