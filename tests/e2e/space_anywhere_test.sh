#!/usr/bin/env bash
# Space alone drives the practice wherever the keyboard is, with key repeat
# on: after a countdown typed into its box, a click on a radio button, a
# held Space in a seconds box, a check box clicked, the report closed with
# Esc and the 训练 menu left with Esc. Five attempts, each started, stopped
# and accepted by Space: the recovery copy then holds five whole times, and
# nothing was ticked, switched or opened on the way.
source "$(dirname "$0")/lib.sh"
command -v xset >/dev/null || fail "xset is missing (scripts/deps installs it)"
xset r on
xset r rate 250 30

start_app
win=$(wait_window "$MAIN_TITLE")
xdotool windowfocus --sync "$win" 2>/dev/null || true

stats_open() { [ -n "$(xdotool search --onlyvisible --name "成绩统计" 2>/dev/null || true)" ]; }
recorded() {   # the times of the recovery copy, one a line
  tr -d '\r' <"$APP/自动保存.txt" 2>/dev/null | tr ',' '\n' | grep . || true
}
# Start, a countdown of 1 s and about a second of solve, stop, accept.
space_attempt() {
  xdotool key space
  sleep 2.2
  xdotool key space
  sleep 0.6                     # past the guard against a double tap
  xdotool key space
  sleep 0.6
  stats_open && fail "Space opened the statistics ($1)"
  [ "$(recorded | wc -l)" -eq "$2" ] || fail "after $1: $(recorded | wc -l) times, not $2"
}

click_control "$win" MainWindow 编辑框倒计时     # the countdown box
replace_text 1
click_control "$win" MainWindow 单选框OLL 14 8     # OLL: the radio button has the keyboard
space_attempt "a radio button" 1

click_control "$win" MainWindow 编辑框出图     # the reveal box
replace_text 1
# Held in the box through the countdown: the repeats start nothing more and
# do not stop the stopwatch that starts meanwhile.
xdotool keydown space
sleep 1.6
xdotool keyup space
sleep 0.6
xdotool key space
sleep 0.6
xdotool key space
sleep 0.6
[ "$(recorded | wc -l)" -eq 2 ] || fail "the held Space: $(recorded | wc -l) times"

click_control "$win" MainWindow 选择框模拟 20 20      # 模拟实际情况出现概率, twice: unticked, with the keyboard
click_control "$win" MainWindow 选择框模拟 20 20
space_attempt "a check box" 3

click_control "$win" MainWindow 按钮生成      # 生成报告
stats=$(wait_window "成绩统计")
xdotool windowfocus --sync "$stats" 2>/dev/null || true
xdotool key Escape
wait_gone "成绩统计"
xdotool windowfocus --sync "$win" 2>/dev/null || true
space_attempt "the report closed with Esc" 4

xdotool key alt+t
sleep 0.4
xdotool key Escape
sleep 0.4
space_attempt "the menu left with Esc" 5

click_control "$win" MainWindow 按钮退出     # 退出程序
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
# Every time a whole solve of about a second, none cut short by a repeat.
for t in $(recorded); do
  { [ "$t" -ge 800 ] && [ "$t" -lt 3000 ]; } || fail "a time of $t ms: $(recorded | tr '\n' ' ')"
done
# The first 57 lines are OLL: all five went there.
[ "$(tr -d '\r' <"$APP/自动保存.txt" | head -n 57 | tr ',' '\n' | grep -c .)" -eq 5 ] ||
  fail "not every time is an OLL time"
settings=$(utf8_of "$APP/OP.ini")
[[ "$settings" == *"训练内容是OLL还是PLL=OLL"* ]] || fail "the set changed: $settings"
[[ "$settings" == *"是否模拟真实概率=否"* ]] || fail "Space ticked the check box: $settings"
echo "ok: $(recorded | tr '\n' ' ')"
