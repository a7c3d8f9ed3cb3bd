#!/usr/bin/env bash
# 显示打乱 and 只看魔方认Case in the real program: the window opens taller by
# the setup line, the setup is written there at the start click, and the
# picture and hint stay empty through the countdown and the solve until the
# stop shows them.
source "$(dirname "$0")/lib.sh"
command -v import >/dev/null || fail "import is missing (scripts/deps installs imagemagick)"

printf '[训练内容]\r\n训练内容是OLL还是PLL=PLL\r\n开始前倒计时=4\r\n倒计时到多少秒出图=3\r\n显示打乱=是\r\n只看魔方认Case=是\r\n' |
  iconv -f UTF-8 -t GBK >"$APP/OP.ini"
start_app
win=$(wait_window "$MAIN_TITLE")
xdotool windowfocus --sync "$win" 2>/dev/null || true
sleep 0.5

# Dark pixels in a rectangle of the client area (left top width height); the
# client is the window less its menu bar, 540 + 48 rows tall with the line.
dark_pixels() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  local menu=$((HEIGHT - 588))
  import -window "$win" -depth 8 "ppm:$WORK/shot.ppm" || fail "no screenshot"
  python3 - "$WORK/shot.ppm" "$1" $(($2 + menu)) "$3" "$4" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace():
        pos += 1
    if data[pos:pos + 1] == b"#":
        pos = data.index(b"\n", pos)
        continue
    end = pos
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[pos:end])
    pos = end
width, height = int(fields[1]), int(fields[2])
pixels = data[pos + 1:]
left, top, w, h = map(int, sys.argv[2:6])
dark = 0
for y in range(top, min(top + h, height)):
    for x in range(left, min(left + w, width)):
        i = (y * width + x) * 3
        if sum(pixels[i:i + 3]) < 3 * 128:
            dark += 1
print(dark)
PY
}
line_dark() { dark_pixels 0 544 848 40; }
picture_dark() { dark_pixels 68 12 160 160; }
hint_dark() { dark_pixels 60 420 224 28; }

eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$HEIGHT" -ge 588 ] || fail "window $HEIGHT rows tall: no room for the setup line"
[ "$(line_dark)" -eq 0 ] || fail "setup line not empty before the first attempt"

click_with_setup_line "$win" 标签时间        # the time display: the window gets the keys
xdotool key space                 # 开始准备: the case is drawn now
sleep 0.4
[ "$(line_dark)" -gt 50 ] || fail "no setup shown at the start click"
if [ -n "${VELQUIST_SCREENSHOTS:-}" ]; then
  mkdir -p "$VELQUIST_SCREENSHOTS"
  import -window root "$VELQUIST_SCREENSHOTS/setup_line.png"
fi
sleep 1.5                         # past the reveal second
[ "$(picture_dark)" -eq 0 ] || fail "the picture shows before the stop"
[ "$(hint_dark)" -eq 0 ] || fail "the hint shows before the stop"
sleep 3                           # timing has started
[ "$(picture_dark)" -eq 0 ] || fail "the picture shows while timing"
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key space                 # 停止计时
sleep 0.6
[ "$(picture_dark)" -gt 50 ] || fail "no picture after the stop"
[ "$(hint_dark)" -gt 10 ] || fail "no hint after the stop"
[ "$(line_dark)" -gt 50 ] || fail "the setup line was cleared by the stop"

click_with_setup_line "$win" 按钮放弃        # 放弃成绩
sleep 0.3
click_with_setup_line "$win" 按钮退出        # 退出程序
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
ini=$(utf8_of "$APP/OP.ini")
grep -qx $'显示打乱=是\r' <<<"$ini" || fail "OP.ini lost 显示打乱: $ini"
grep -qx $'只看魔方认Case=是\r' <<<"$ini" || fail "OP.ini lost 只看魔方认Case: $ini"
echo "ok"
