#!/usr/bin/env bash
# The real program opens its main window and ends with code 0 when closed.
source "$(dirname "$0")/lib.sh"
start_app
win=$(wait_window "Velquist by kelvaro")
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -eq 848 ] || fail "client width $WIDTH"
click_control "$win" MainWindow 按钮退出   # 退出程序
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "ok"
