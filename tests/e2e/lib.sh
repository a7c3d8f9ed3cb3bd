# Helpers for end-to-end tests of the real executable. Each test runs in a
# fresh copy of the program directory; $1 of the test is build/app.
set -euo pipefail

export QT_QPA_PLATFORM=xcb
APP_SRC="$1"
WORK="$(mktemp -d /tmp/velquist-e2e.XXXXXX)"
APP="$WORK/app"
cp -r "$APP_SRC" "$APP"
trap 'kill $PID $XVFB_PID 2>/dev/null || true; rm -rf "$WORK"' EXIT
PID=""
XVFB_PID=""

# Ends the test; what the program printed helps to tell why.
fail() {
  echo "FAIL: $*" >&2
  if [ -s "$WORK/out.log" ]; then sed 's/^/  program: /' "$WORK/out.log" >&2; fi
  exit 1
}

# A display of the test's own.
source "$(dirname "${BASH_SOURCE[0]}")/../support/own_xvfb.sh"
start_own_xvfb "$WORK" || fail "no X server"

MAIN_TITLE="Velquist by kelvaro"

# Where every control lies, printed by velquist-layout from the program's own
# window tables ("window control x y width height" in client pixels; "-" is
# the client area). Tests address controls by window and control name.
LAYOUT_TOOL="${VELQUIST_LAYOUT:-$(dirname "$APP_SRC")/velquist-layout}"
[ -x "$LAYOUT_TOOL" ] || fail "no layout tool at $LAYOUT_TOOL (build velquist-layout)"
LAYOUT="$("$LAYOUT_TOOL")" || fail "the layout tool failed"

# control_rect WINDOW CONTROL: "x y width height" in the window's client area.
control_rect() {
  local rect
  rect=$(awk -v w="$1" -v c="$2" '$1 == w && $2 == c { print $3, $4, $5, $6; exit }' <<<"$LAYOUT")
  [ -n "$rect" ] || fail "no control '$2' in window '$1'"
  echo "$rect"
}

# control_point ID WINDOW CONTROL [DX DY]: a point of the control in the
# coordinates of the X window ID (its menu bar included): the control's
# centre, or DX, DY from its top left corner. Never call it in $(...) without
# checking its status: a failure there only ends the subshell.
control_point() {
  local id=$1 window=$2 control=$3 rect client x y w h client_h
  rect=$(control_rect "$window" "$control") || exit 1
  client=$(control_rect "$window" -) || exit 1
  read -r x y w h <<<"$rect"
  read -r _ _ _ client_h <<<"$client"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  local menu=$((HEIGHT - client_h))
  if [ $# -ge 5 ]; then
    echo $((x + $4)) $((y + $5 + menu))
  else
    echo $((x + w / 2)) $((y + h / 2 + menu))
  fi
}

# The same point in screen coordinates.
control_screen_point() {
  local point
  point=$(control_point "$@") || exit 1
  read -r px py <<<"$point"
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo $((X + px)) $((Y + py))
}

# click_control ID WINDOW CONTROL [DX DY]: clicks the control (see
# control_point for the point) in the X window ID.
click_control() {
  local point
  point=$(control_point "$@") || exit 1
  # shellcheck disable=SC2086
  xdotool mousemove --window "$1" $point click 1
}

# click_with_setup_line ID CONTROL: clicks a control of the main window ID
# while 显示打乱 makes the window 48 rows taller than its table (the menu bar
# is what is left above the table's client area and the line).
click_with_setup_line() {
  local x y w h client_h
  read -r x y w h <<<"$(control_rect MainWindow "$2")"
  read -r _ _ _ client_h <<<"$(control_rect MainWindow -)"
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --window "$1" $((x + w / 2)) \
    $((y + h / 2 + HEIGHT - client_h - 48)) click 1
}

# Starts the program in the background; arguments, if any, are a command
# that runs it (the program's path is appended to them).
# The program runs in VELQUIST_APP_LOCALE when it is set; the tools keep the
# caller's UTF-8 locale, which xdotool needs to match Chinese window titles.
start_app() {
  env ${VELQUIST_APP_LOCALE:+LC_ALL="$VELQUIST_APP_LOCALE"} "$@" "$APP/velquist" \
    >"$WORK/out.log" 2>&1 &
  PID=$!
}

source "$(dirname "${BASH_SOURCE[0]}")/../support/window_waits.sh"

# Answers a message box with Enter (its default button).
press_enter_in() {
  local win=$1
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + 5)) click 1 2>/dev/null || true
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool key Return
}

# Sends keys (xdotool key names) to the main window. A click on the time
# display, which takes no input, gives the window the keyboard first.
main_keys() {
  local win=$1
  shift
  click_control "$win" MainWindow 标签时间
  xdotool key "$@"
}

# Replaces the text of the edit box that has the keyboard by $1.
replace_text() {
  xdotool key ctrl+a
  xdotool type -- "$1"
}

# The file as UTF-8 text (files of the program are GBK).
utf8_of() {
  iconv -f GBK -t UTF-8 "$1"
}

# Settings for a run timed by keyboard: no countdown, the OLL set.
write_quick_settings() {
  printf '[训练内容]\r\n训练内容是OLL还是PLL=OLL\r\n开始前倒计时=0\r\n' |
    iconv -f UTF-8 -t GBK >"$1/OP.ini"
}

# One attempt by keyboard alone (needs a countdown of 0): Space starts,
# Space stops, Space accepts. The pauses are long on purpose: an accept key
# within 300 ms of the stop is ignored, and a program that lags more than a
# second behind its input takes the time of handling as the time of the key.
keyboard_attempt() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key space   # 开始准备
  sleep 1
  xdotool key space   # 停止计时
  sleep 2
  xdotool key space   # 接受成绩
}

# Opens the statistics window from the main window $1 and copies the report;
# prints the statistics window's id. Read the report with report_text.
copy_report() {
  click_control "$1" MainWindow 按钮生成    # 生成报告
  local stats
  stats=$(wait_window "成绩统计")
  click_control "$stats" StatisticsWindow 按钮复制   # 复制成绩
  echo "$stats"
}

# The report on the clipboard once it holds one (up to 10 s); CR LF as LF.
report_text() {
  local report=""
  for _ in $(seq 1 100); do
    report=$(xclip -o -selection clipboard 2>/dev/null || true)
    [[ "$report" == *"所有PLL总平均为"* ]] && break
    sleep 0.1
  done
  printf '%s\n' "$report" | tr -d '\r'
}

# How many times the report counts in all, summed over its cases.
report_count() {
  grep -o '出现次数：[0-9]*' | grep -o '[0-9]*$' | awk '{s += $1} END {print s + 0}'
}

# An accept by keyboard whose recovery write fails: exactly one message
# says so, and it is answered.
attempt_told_recovery_failed() {
  keyboard_attempt "$1"
  local box
  box=$(wait_window "自动保存失败")
  [ "$(xdotool search --onlyvisible --name "自动保存失败" | wc -l)" -eq 1 ] ||
    fail "more than one failure message"
  press_enter_in "$box"
  wait_gone "自动保存失败"
}

# Another failing accept, not told again, then the statistics window opened;
# prints its id. That window appears only once the accept has been handled
# and not while a message is up, so no fixed wait is needed.
attempt_not_told_again() {
  keyboard_attempt "$1"
  click_control "$1" MainWindow 按钮生成    # 生成报告
  local stats=""
  for _ in $(seq 1 200); do
    [ -n "$(xdotool search --onlyvisible --name "自动保存失败" 2>/dev/null || true)" ] &&
      fail "the failure was told a second time"
    stats=$(xdotool search --onlyvisible --name "成绩统计" 2>/dev/null | head -n1 || true)
    [ -n "$stats" ] && break
    kill -0 "$PID" 2>/dev/null || fail "program ended"
    sleep 0.1
  done
  [ -n "$stats" ] || fail "no statistics window"
  echo "$stats"
}

# In the save window that is opening, saves under the name $1 and answers
# the message that follows (success or failure). Leaves the window's id in
# $save; the caller waits for whichever window should go.
save_named() {
  save=$(wait_window "保存成绩")
  click_control "$save" SaveWindow 编辑框保存       # file name
  replace_text "$1"
  xdotool key Return
  press_enter_in "$(wait_window "信息")"
}
