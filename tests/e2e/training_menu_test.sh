#!/usr/bin/env bash
# The training menu at the keyboard, in the real program: every OLL case
# left out from the menu, one taken back in by a click on its picture, the
# hint hidden, a time accepted with Space and taken back again from the menu
# (the recovery copy follows both), the wheel over the tiles scrolls them,
# and the choices come back in OP.ini.
source "$(dirname "$0")/lib.sh"

printf '[训练内容]\r\n训练内容是OLL还是PLL=OLL\r\n开始前倒计时=0\r\n倒计时到多少秒出图=5\r\n' |
  iconv -f UTF-8 -t GBK >"$APP/OP.ini"
start_app
win=$(wait_window "$MAIN_TITLE")
xdotool windowfocus --sync "$win" 2>/dev/null || true

# Opens 训练 with Alt+T and picks an item by arrow keys from the first item.
menu_pick() {
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool key alt+t
  sleep 0.4
  xdotool key "$@" Return
  sleep 0.4
}
recovery_line() {   # line n of the recovery copy, without its CR
  sed -n "${1}p" "$APP/自动保存.txt" | tr -d '\r'
}

menu_pick Up                    # the last item: 本页全部不出现
click_control "$win" MainWindow 图片框OLL02      # OLL 2's picture: back in
sleep 0.3
if [ -n "${VELQUIST_SCREENSHOTS:-}" ]; then
  mkdir -p "$VELQUIST_SCREENSHOTS"
  import -window root "$VELQUIST_SCREENSHOTS/training_menu_tiles.png"
fi
menu_pick Up Up Up              # 隐藏公式提示 (the line between is skipped)

# One attempt at the keyboard: the start button has it. Only OLL 2 can come.
xdotool key space
sleep 1
xdotool key space
sleep 0.6                       # past the guard against a double tap
xdotool key space
for _ in $(seq 1 50); do
  [ -n "$(recovery_line 2)" ] && break
  sleep 0.1
done
ms=$(recovery_line 2)
[[ "$ms" =~ ^[0-9]+$ ]] || fail "OLL 2's record after the accept: '$ms'"
if [ "$ms" -lt 500 ] || [ "$ms" -gt 10000 ]; then fail "recorded $ms ms"; fi

menu_pick Down                  # 撤销上次成绩, now enabled
for _ in $(seq 1 50); do
  [ -z "$(recovery_line 2)" ] && break
  sleep 0.1
done
[ -z "$(recovery_line 2)" ] || fail "the undo left '$(recovery_line 2)' in the recovery copy"
[ "$(tr -d '\r' <"$APP/自动保存.txt" | grep -c .)" -eq 0 ] || fail "recovery copy not empty after the undo"

# One wheel notch down over the tiles moves them by three quarter-rows, so
# the picture under the pointer is OLL 4's, not OLL 1's.
wheel_at=$(control_screen_point "$win" MainWindow 选择夹OLL 260 300)
# shellcheck disable=SC2086
xdotool mousemove $wheel_at click 5
sleep 0.3
click_control "$win" MainWindow 图片框OLL01 32 48
sleep 0.3

click_control "$win" MainWindow 按钮退出     # 退出程序
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
ini=$(utf8_of "$APP/OP.ini")
grep -qx $'隐藏公式提示=是\r' <<<"$ini" || fail "OP.ini: no 隐藏公式提示=是:
$ini"
want="OLL=1,3"
for n in $(seq 5 57); do want+=",$n"; done
grep -qx "$want"$'\r' <<<"$ini" || fail "OP.ini: OLL list is not all but 2 and 4:
$ini"
grep -q '多练慢的Case\|每个Case各练一遍' <<<"$ini" && fail "OP.ini holds a mode never ticked"
echo "ok"
