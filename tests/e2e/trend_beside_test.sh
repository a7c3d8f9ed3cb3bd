#!/usr/bin/env bash
# The trend window opened in the middle of a session, with key repeat on:
# it opens beside the timer (not over its attempt column) and leaves the
# keyboard with the main window, where Space goes on; typed in the trend
# window, Space drives the attempts and Ctrl+Z takes the last time back.
source "$(dirname "$0")/lib.sh"
command -v xset >/dev/null || fail "xset is missing (scripts/deps installs it)"
xset r on
xset r rate 250 30
write_quick_settings "$APP"

start_app
win=$(wait_window "$MAIN_TITLE")
recorded() {   # the number of times in the recovery copy
  tr -d '\r' <"$APP/自动保存.txt" 2>/dev/null | tr ',' '\n' | grep -c . || true
}
# Start, stop, accept, each by Space, to whatever has the keyboard.
space_attempt() {
  xdotool key space
  sleep 1
  xdotool key space
  sleep 0.6
  xdotool key space
  sleep 0.6
}

xdotool windowfocus --sync "$win" 2>/dev/null || true
space_attempt
[ "$(recorded)" -eq 1 ] || fail "first attempt: $(recorded) times"

main_keys "$win" alt+t
sleep 0.4
xdotool key g                   # 成绩走势图
trend=$(wait_window "成绩走势图")
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$win")"
main_x=$X
eval "$(xdotool getwindowgeometry --shell "$trend")"
[ "$X" -ge $((main_x + 288)) ] || fail "the trend window at x=$X covers the timer (main at $main_x)"

# The keyboard stayed with the main window.
space_attempt
[ "$(recorded)" -eq 2 ] || fail "Space after the trend opened: $(recorded) times"

# In the trend window: Space drives the attempts, Ctrl+Z undoes.
click_control "$trend" TrendWindow - 460 20        # right of 跟随练习
xdotool windowfocus --sync "$trend" 2>/dev/null || true
space_attempt
space_attempt
[ "$(recorded)" -eq 4 ] || fail "Space in the trend window: $(recorded) times"
xdotool key ctrl+z
sleep 0.6
[ "$(recorded)" -eq 3 ] || fail "Ctrl+Z in the trend window: $(recorded) times"
[ -n "$(xdotool search --onlyvisible --name "成绩走势图" 2>/dev/null || true)" ] ||
  fail "the trend window closed"

click_control "$win" MainWindow 按钮退出     # 退出程序
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "ok"
