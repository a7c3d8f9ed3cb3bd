#!/usr/bin/env bash
# 显示打乱 with 随机角度 in the real program: after each attempt the picture
# on screen is the case's picture turned by as many quarter turns as the
# hint's leading U turn undoes, and over a few attempts it comes at more than
# one angle. (That the turn is the set-up cube's is checked on the cube
# model by CaseSetupTest.RandomAngleFollowsTheSetUpCube.)
source "$(dirname "$0")/lib.sh"
command -v import >/dev/null || fail "import is missing (scripts/deps installs imagemagick)"
command -v xclip >/dev/null || fail "xclip is missing (scripts/deps installs it)"

printf '[训练内容]\r\n训练内容是OLL还是PLL=PLL\r\n开始前倒计时=0\r\n显示打乱=是\r\n随机角度=是\r\n' |
  iconv -f UTF-8 -t GBK >"$APP/OP.ini"
start_app
win=$(wait_window "$MAIN_TITLE")
xdotool windowfocus --sync "$win" 2>/dev/null || true
sleep 0.5


# Whether the picture box shows the case picture FILE turned clockwise by
# TURN quarter turns: at most 2 % of its pixels differ.
picture_is() {
  local file=$1 turn=$2 x y w h
  read -r x y w h <<<"$(control_rect MainWindow 图片框题目)"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  local menu=$((HEIGHT - 588))
  import -window "$win" -crop "${w}x${h}+${x}+$((y + menu))" +repage \
    -depth 8 "ppm:$WORK/shown.ppm" || fail "no screenshot"
  convert "$file" -rotate $((turn * 90)) -depth 8 "ppm:$WORK/want.ppm"
  python3 - "$WORK/shown.ppm" "$WORK/want.ppm" <<'PY'
import sys
def read(path):
    data = open(path, "rb").read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    return int(fields[1]), int(fields[2]), data[pos + 1:]
w1, h1, a = read(sys.argv[1])
w2, h2, b = read(sys.argv[2])
if (w1, h1) != (w2, h2):
    sys.exit(1)
differ = sum(1 for i in range(0, len(a), 3)
             if sum(abs(a[i + k] - b[i + k]) for k in range(3)) > 60)
sys.exit(0 if differ * 50 <= w1 * h1 else 1)
PY
}

hints=$(utf8_of "$APP/PLL/PLL.txt")
turns=""
for attempt in 1 2 3 4 5 6 7 8; do
  click_with_setup_line "$win" 标签时间
  xdotool key space               # 开始准备: drawn, set up, shown at once
  sleep 1
  xdotool key space               # 停止计时
  sleep 0.6
  click_with_setup_line "$win" 编辑框公式
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  hint=$(xclip -o -selection clipboard 2>/dev/null || true)
  case "$hint" in
    "(U') "*) turn=1 ;;
    "(U2) "*) turn=2 ;;
    "(U) "*) turn=3 ;;
    *) turn=0 ;;
  esac
  name=${hint#(*) }
  name=${name%%：*}
  number=$(awk -v n="$name" -F '：' '$1 == n { print NR; exit }' <<<"$hints")
  [ -n "$number" ] || fail "attempt $attempt: no case named in the hint '$hint'"
  file=$(printf '%s/PLL/%02d.gif' "$APP" "$number")
  picture_is "$file" "$turn" ||
    fail "attempt $attempt: the picture of $name is not turned as '$hint' says"
  turns="$turns $turn"
  click_with_setup_line "$win" 按钮放弃        # 放弃成绩
  sleep 0.4
done
[ "$(tr ' ' '\n' <<<"$turns" | sort -u | grep -c .)" -ge 2 ] ||
  fail "the picture came at one angle only:$turns"

click_with_setup_line "$win" 按钮退出        # 退出程序
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "ok"
