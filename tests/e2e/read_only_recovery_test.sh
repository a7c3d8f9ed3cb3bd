#!/usr/bin/env bash
# In a read-only program directory with no data directory to fall back on,
# the recovery copy cannot be written: the user is told once, the times
# stay in the program, and the close asks before they are lost. Yes opens
# the save window; a save that fails and is cancelled keeps the program
# open with its times; No at the next close ends with 0, and nothing in the
# directory changed.
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || fail "xclip is missing (scripts/deps installs it)"

write_quick_settings "$APP"
readonly_ns=(unshare -m bash -c \
  'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"' "$APP")
if "${readonly_ns[@]}" sh -c "touch '$APP/probe'" 2>/dev/null; then
  fail "could not make the program directory read-only"
fi
# The user's data directory would lie in the read-only directory too.
export XDG_DATA_HOME="$APP/data"
ls -AR "$APP" >"$WORK/before"

start_app "${readonly_ns[@]}"
win=$(wait_window "$MAIN_TITLE")

attempt_told_recovery_failed "$win"

# Not told again; the statistics window appears only after the accept and
# not while a message is up.
stats=$(attempt_not_told_again "$win")
click_control "$stats" StatisticsWindow 按钮复制     # 复制成绩
report=$(report_text)
[ "$(report_count <<<"$report")" -eq 2 ] || fail "not 2 times in the report:
$report"
click_control "$stats" StatisticsWindow 按钮退出     # 退出统计
wait_gone "成绩统计"

# Yes: the save window; its save fails here, and a cancel keeps the program.
click_control "$win" MainWindow 按钮退出   # 退出程序
ask=$(wait_window "请确认")
press_enter_in "$ask"         # 是 (the default)
save_named kept
wait_gone "信息"
click_control "$save" SaveWindow 按钮取消       # 取消
wait_gone "保存成绩"
for _ in $(seq 1 10); do
  kill -0 "$PID" 2>/dev/null || fail "the program ended although the save failed"
  sleep 0.1
done

# No at the next close: the program ends, and the times were not written.
click_control "$win" MainWindow 按钮退出   # 退出程序
ask=$(wait_window "请确认")
xdotool windowfocus --sync "$ask" 2>/dev/null || true
xdotool key Escape            # 否
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
ls -AR "$APP" | cmp -s - "$WORK/before" || fail "the directory changed: $(ls -AR "$APP")"
echo "ok"
