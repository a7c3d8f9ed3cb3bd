# Waiting on the program under test and its windows, shared by the Linux and
# the Wine end-to-end libraries. Needs PID (the program) and fail(); a
# library may raise WAIT_STEPS (tenths of a second) for a slow first window.
WAIT_STEPS="${WAIT_STEPS:-200}"

# Waits for a visible window whose title contains $1; prints its id.
wait_window() {
  local id
  for _ in $(seq 1 "$WAIT_STEPS"); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    kill -0 "$PID" 2>/dev/null || fail "program ended while waiting for '$1'"
    sleep 0.1
  done
  fail "no window '$1'"
}

# Waits (up to 20 s) until no visible window's title contains $1.
wait_gone() {
  for _ in $(seq 1 200); do
    [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)" ] && return 0
    sleep 0.1
  done
  fail "window '$1' stayed open"
}

# Waits for the program to end and puts its exit code in EXIT_CODE. Never
# call it in $(...): only this shell can reap the program.
wait_exit() {
  for _ in $(seq 1 "$WAIT_STEPS"); do
    if ! kill -0 "$PID" 2>/dev/null; then
      EXIT_CODE=0
      wait "$PID" || EXIT_CODE=$?
      PID=""
      return 0
    fi
    sleep 0.1
  done
  fail "program did not end"
}
