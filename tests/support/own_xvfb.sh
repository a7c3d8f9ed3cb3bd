# An X server of the caller's own, shared by the end-to-end libraries and the
# benchmarks. xvfb-run -a is not enough: two of them started at once (other
# tests, other users of the machine) can pick the same number, and the
# loser's server then removes the winner's socket. With -displayfd the server
# takes a free number itself, counting from 0, below the numbers that
# xvfb-run picks. -noreset: a server that resets when its last client leaves
# refuses the next program for a moment.
#
# start_own_xvfb DIR: starts it (DIR holds the file it writes its number to),
# exports DISPLAY, sets XVFB_PID; fails when no server came up in 10 s. The
# caller kills XVFB_PID when it is done.
start_own_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$1/display" \
    >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$1/display" ] && break
    sleep 0.1
  done
  [ -s "$1/display" ] || return 1
  DISPLAY=":$(cat "$1/display")"
  export DISPLAY
  unset XAUTHORITY
}
