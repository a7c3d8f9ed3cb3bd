# Helpers for end-to-end tests of the real executable. Each test runs in a
# fresh copy of the program directory; $1 of the test is build/app.
set -euo pipefail

export QT_QPA_PLATFORM=xcb
APP_SRC="$1"
WORK="$(mktemp -d /tmp/velquist-e2e.XXXXXX)"
APP="$WORK/app"
cp -r "$APP_SRC" "$APP"
trap 'kill $PID 2>/dev/null || true; rm -rf "$WORK"' EXIT
PID=""

fail() { echo "FAIL: $*" >&2; exit 1; }

start_app() {
  "$APP/velquist" >"$WORK/out.log" 2>&1 &
  PID=$!
}

# Waits (up to 20 s) for a visible window whose title contains $1; prints its id.
wait_window() {
  local id
  for _ in $(seq 1 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    kill -0 "$PID" 2>/dev/null || fail "program ended while waiting for '$1'"
    sleep 0.1
  done
  fail "no window '$1'"
}

# Waits (up to 20 s) for the program to end; prints its exit code.
wait_exit() {
  for _ in $(seq 1 200); do
    if ! kill -0 "$PID" 2>/dev/null; then
      local code=0
      wait "$PID" || code=$?
      echo "$code"
      return 0
    fi
    sleep 0.1
  done
  fail "program did not end"
}

# Clicks at client coordinates of the main window (below its menu bar).
click_client() {
  local win=$1 x=$2 y=$3
  eval "$(xdotool getwindowgeometry --shell "$win")"
  local menu=$((HEIGHT - 540))
  xdotool mousemove --window "$win" "$x" $((y + menu)) click 1
}

# Answers a message box with Enter (its default button).
press_enter_in() {
  local win=$1
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + 5)) click 1 2>/dev/null || true
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool key Return
}
