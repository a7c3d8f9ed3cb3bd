# Helpers for end-to-end runs of velquist.exe under Wine. Each test gets a
# fresh copy of the program folder ($1, the build's app/), a copy of the
# ready Wine prefix ($2, made first when missing) and an X server of its own.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/wine-env"

APP_SRC="$1"
TEMPLATE="$2"
WORK="$(mktemp -d /tmp/velquist-wine.XXXXXX)"
APP="$WORK/Velquist"
PID=""
XVFB_PID=""
cleanup() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null
  WINEPREFIX="$WORK/prefix" "$WINESERVER" -k 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap 'cleanup || true' EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$WORK/out.log" ]; then sed 's/^/  wine: /' "$WORK/out.log" | tail -20 >&2; fi
  shot "failure" || true
  exit 1
}

mkdir -p "$APP"
cp "$APP_SRC/velquist.exe" "$APP/"
cp -r "$APP_SRC/OLL" "$APP_SRC/PLL" "$APP/"
if [ ! -f "$TEMPLATE/system.reg" ]; then
  ( flock 9; [ -f "$TEMPLATE/system.reg" ] || bash "$here/make-prefix" "$TEMPLATE" ) \
    9>"$TEMPLATE.lock"
fi
cp -a "$TEMPLATE" "$WORK/prefix"
export WINEPREFIX="$WORK/prefix"

source "$(dirname "${BASH_SOURCE[0]}")/../../support/own_xvfb.sh"
start_own_xvfb "$WORK" || fail "no X server"

MAIN_TITLE="Velquist by kelvaro"
SHOT_DIR="${VELQUIST_SHOT_DIR:-$WORK}"

# A picture of the whole screen, kept for a person to look at.
shot() {
  mkdir -p "$SHOT_DIR"
  import -window root "$SHOT_DIR/$(basename "$0" .sh)-$1.png" 2>/dev/null
}

# Starts velquist.exe from its folder; Wine's own output goes to out.log.
start_app() {
  (cd "$APP" && exec "$WINE64" "$APP/velquist.exe" >"$WORK/out.log" 2>&1 </dev/null) &
  PID=$!
}

# Wine's first window takes a while: 30 s.
WAIT_STEPS=300
source "$(dirname "${BASH_SOURCE[0]}")/../../support/window_waits.sh"

# Clicks at client coordinates of a window whose client area is $2 x $3.
# Wine draws the frame inside the X window: the borders are what is left
# over at the sides, and caption and menu bar what is left over above.
click_client_of() {
  local win=$1 cw=$2 ch=$3 x=$4 y=$5
  eval "$(xdotool getwindowgeometry --shell "$win")"
  local side=$(((WIDTH - cw) / 2))
  local top=$((HEIGHT - ch - side))
  xdotool mousemove --window "$win" $((x + side)) $((y + top)) click 1
}

# The main window's client area is 848 x 540.
click_main() { click_client_of "$1" 848 540 "$2" "$3"; }

# Gives the main window the keyboard: a click on the time display, which
# takes no input itself. Keys then go by XTEST (only that reaches Wine).
focus_main() {
  click_main "$1" 144 216
  sleep 0.3
}

# A message box answered with Enter (its default button).
answer_box() {
  local box
  box=$(wait_window "$1")
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + 8)) click 1
  sleep 0.2
  xdotool key Return
  wait_gone "$1"
}

# Settings for a run timed by keyboard: no countdown, the OLL set.
write_quick_settings() {
  printf '[训练内容]\r\n训练内容是OLL还是PLL=OLL\r\n开始前倒计时=0\r\n' |
    iconv -f UTF-8 -t GBK >"$1/OP.ini"
}

# Space starts, Space stops, Space accepts (an accept key within 300 ms of
# the stop is ignored, hence the pauses).
keyboard_attempt() {
  xdotool key space
  sleep 1
  xdotool key space
  sleep 2
  xdotool key space
  sleep 0.5
}

# Loads the only score file in the folder by Ctrl+L, from the main window $1.
load_only_file() {
  focus_main "$1"
  xdotool key ctrl+l
  local load
  load=$(wait_window "读入成绩")
  click_client_of "$load" 200 256 40 16    # the only *.txt file
  click_client_of "$load" 200 256 48 236   # 确定
  wait_gone "读入成绩"
}

# The file as UTF-8, failing when it is not valid GBK.
gbk_file() {
  iconv -f GBK -t UTF-8 "$1" || fail "$1 is not GBK"
}

# The times in a score file (78 lines of comma-separated milliseconds).
times_in() {
  tr -d '\r' <"$1" | tr ',' '\n' | grep -c '^[0-9][0-9]*$' || true
}
