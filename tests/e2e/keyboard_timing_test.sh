#!/usr/bin/env bash
# The stopwatch at the keyboard and the mouse of a real X server with key
# repeat on: Space held for 3 s at the stop stops once and does nothing
# else; Space during the countdown does nothing; a mouse press held at the
# stop records the press, not the release; a double tap at the stop cannot
# accept the time. Held shortcuts act once: Ctrl+Z undoes one time, Ctrl+L
# and Ctrl+S open their windows once. The saved file must then hold exactly
# the two accepted times that were not taken back, each measured to its
# press.
source "$(dirname "$0")/lib.sh"
command -v xset >/dev/null || fail "xset is missing (scripts/deps installs it)"
xset r on
xset r rate 250 30   # repeats from 250 ms on, 30 a second

start_app
win=$(wait_window "$MAIN_TITLE")
xdotool windowfocus --sync "$win" 2>/dev/null || true

stats_open() { [ -n "$(xdotool search --onlyvisible --name "成绩统计" 2>/dev/null || true)" ]; }
set_countdown() {
  click_control "$win" MainWindow 编辑框倒计时
  replace_text "$1"
}
start_xy() {   # the start button in screen coordinates
  control_screen_point "$win" MainWindow 按钮开始
}

set_countdown 0
click_control "$win" MainWindow 单选框OLL     # OLL

# A: a mouse press starts; 1 s later Space is held for 3 s.
click_control "$win" MainWindow 按钮开始
sleep 1
xdotool keydown space
sleep 3
xdotool keyup space
sleep 0.5
stats_open && fail "the held Space opened the statistics"
click_control "$win" MainWindow 按钮接受     # 接受成绩

# B: Space during a countdown of 2 s, then a double tap at the stop.
set_countdown 2
click_control "$win" MainWindow 按钮开始
for _ in 1 2 3; do
  xdotool key space
  sleep 0.3
done
stats_open && fail "Space during the countdown opened the statistics"
sleep 1.6                        # the stopwatch runs now
xdotool key --delay 60 space space
sleep 0.6
stats_open && fail "the double tap opened the statistics"
click_control "$win" MainWindow 按钮放弃     # 放弃成绩: the double tap accepted nothing

# C: 3 s after the start, the mouse button is held 1.5 s on 停止计时.
set_countdown 0
click_control "$win" MainWindow 按钮开始
sleep 3
read -r sx sy < <(start_xy)
xdotool mousemove "$sx" "$sy" mousedown 1
sleep 1.5
xdotool mouseup 1
sleep 0.5
click_control "$win" MainWindow 按钮接受     # 接受成绩

# Held shortcuts act once. D: a third time, then Ctrl+Z held for 2 s takes
# back that one alone.
click_control "$win" MainWindow 按钮开始      # 开始准备 (countdown 0)
sleep 1
click_control "$win" MainWindow 按钮开始      # 停止计时
sleep 0.5
click_control "$win" MainWindow 按钮接受     # 接受成绩
hold_keys() {
  click_control "$win" MainWindow 标签时间   # the time display: the window gets the keys
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
  sleep 0.5
}
hold_keys ctrl+z 2

# Ctrl+L held opens one load window; once it is closed, none follows.
windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
hold_keys ctrl+l 1.5
load=$(wait_window "读入成绩")
[ "$(windows_named "读入成绩")" -eq 1 ] || fail "$(windows_named "读入成绩") load windows"
click_control "$load" LoadWindow 按钮取消        # 取消
wait_gone "读入成绩"
sleep 0.5
[ "$(windows_named "读入成绩")" -eq 0 ] || fail "the held Ctrl+L opened the load window again"

# Ctrl+S held opens one save window, where the times are saved.
hold_keys ctrl+s 1.5
[ "$(windows_named "保存成绩")" -eq 1 ] || fail "$(windows_named "保存成绩") save windows"
save_named keys
wait_gone "保存成绩"
sleep 0.5
[ "$(windows_named "保存成绩")" -eq 0 ] || fail "the held Ctrl+S opened the save window again"
click_control "$win" MainWindow 按钮退出     # 退出程序
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"

file="$APP/keys.txt"
[ -f "$file" ] || fail "keys.txt was not saved"
times=$(tr -d '\r' <"$file" | tr ',' '\n' | { grep . || true; } | sort -n | tr '\n' ' ')
set -- $times
[ $# -eq 2 ] || fail "expected the two accepted times, the file holds: $times"
# A is 1 s to the Space press (its release came 3 s later); C is 3 s to the
# mouse press (its release 1.5 s later).
{ [ "$1" -ge 950 ] && [ "$1" -lt 3000 ]; } || fail "held Space recorded $1 ms for about 1000"
{ [ "$2" -ge 2950 ] && [ "$2" -lt 4400 ]; } || fail "held mouse button recorded $2 ms for about 3000"
echo "ok: $times"
