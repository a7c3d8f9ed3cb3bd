#!/usr/bin/env bash
# The disk fills up during a session. The program runs from a small tmpfs
# of its own; after one accepted time has reached 自动保存.txt the rest of
# the tmpfs is filled. The next accept cannot write the recovery copy: the
# user is told once (not again at the following accept), the last good copy
# stays whole and unchanged, no temporary file is left, the times are still
# in the program, and the close asks before they are lost; No ends with 0.
set -euo pipefail
# The whole test runs in a mount namespace of its own, so the tmpfs is
# nobody else's and is still there to be checked after the program ended.
if [ -z "${VELQUIST_FULL_DISK_NS:-}" ]; then
  VELQUIST_FULL_DISK_NS=1 exec unshare -m bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || fail "xclip is missing (scripts/deps installs it)"

DISK="$WORK/disk"
mkdir "$DISK"
trap 'kill $PID $XVFB_PID 2>/dev/null || true; umount -l "$DISK" 2>/dev/null || true
      rm -rf "$WORK"' EXIT
write_quick_settings "$APP"
# Room for the program and 1 MiB more: enough to start and to write the
# first copies, which the filler then takes away.
kib=$(( $(du -sk "$APP" | cut -f1) + 1024 ))
mount -t tmpfs -o "size=${kib}k" velquist-full-disk "$DISK" || fail "cannot mount a tmpfs"
cp -a "$APP/." "$DISK/"
APP="$DISK"
RECOVERY="$APP/自动保存.txt"

start_app
win=$(wait_window "$MAIN_TITLE")

# --- First accept: the recovery copy is written.
keyboard_attempt "$win"
for _ in $(seq 1 200); do
  [ -f "$RECOVERY" ] && grep -q $'^[0-9]' "$RECOVERY" && break
  sleep 0.1
done
grep -q $'^[0-9]' "$RECOVERY" 2>/dev/null || fail "the first accept wrote no recovery copy"
[ "$(grep -c $'^[^\r]' "$RECOVERY")" -eq 1 ] || fail "recovery copy: not one record"
cp "$RECOVERY" "$WORK/recovery.before"
cp "$APP/OP.ini" "$WORK/OP.ini.before"

# --- The disk fills up.
dd if=/dev/zero of="$APP/filler" bs=64k 2>/dev/null && fail "the tmpfs did not fill up"
[ "$(df --output=avail -B1 "$APP" | tail -n1 | tr -d ' ')" -eq 0 ] ||
  fail "space left after the filler: $(df -B1 "$APP" | tail -n1)"

# --- Second accept: the write fails and the user is told.
attempt_told_recovery_failed "$win"

# --- Third accept: not told again. The statistics window opened next can
# only appear once the accept has been handled, and not while a message is
# up, so no fixed wait is needed.
stats=$(attempt_not_told_again "$win")

# The previous copy is whole and unchanged; no temporary file is left.
cmp -s "$RECOVERY" "$WORK/recovery.before" || fail "the recovery copy changed"
leftovers=$(ls -A "$APP" | grep -E '^\.velquist-.*\.tmp$' || true)
[ -z "$leftovers" ] || fail "temporary files left: $leftovers"

# --- The three times are still in the program.
click_control "$stats" StatisticsWindow 按钮复制     # 复制成绩
report=$(report_text)
[ "$(report_count <<<"$report")" -eq 3 ] || fail "not 3 times in the report:
$report"
click_control "$stats" StatisticsWindow 按钮退出     # 退出统计
wait_gone "成绩统计"

# --- The close asks first; No ends the program.
click_control "$win" MainWindow 按钮退出   # 退出程序
ask=$(wait_window "请确认")
xdotool windowfocus --sync "$ask" 2>/dev/null || true
xdotool key Escape            # 否
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"

cmp -s "$RECOVERY" "$WORK/recovery.before" || fail "the recovery copy changed at the close"
cmp -s "$APP/OP.ini" "$WORK/OP.ini.before" || fail "OP.ini changed on the full disk"
leftovers=$(ls -A "$APP" | grep -E '^\.velquist-.*\.tmp$' || true)
[ -z "$leftovers" ] || fail "temporary files left at the close: $leftovers"
echo "ok"
