#!/usr/bin/env bash
# Stop times against real key presses under an Xvfb of its own: idle, then
# with both cores kept busy by two loops at normal priority.
#   bench/program/press_timing.sh build-bench [STOPS]
set -euo pipefail
build="$(cd "${1:-build-bench}" && pwd)"
stops="${2:-60}"
export QT_QPA_PLATFORM=xcb
out="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$out/display" \
  >/dev/null 2>&1 &
xvfb=$!
busy=()
trap 'kill $xvfb "${busy[@]}" 2>/dev/null || true; rm -rf "$out"' EXIT
for _ in $(seq 1 100); do
  [ -s "$out/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(cat "$out/display")"
unset XAUTHORITY

"$build/bench/press_timing" "$stops" idle
for _ in 1 2; do
  bash -c 'while :; do :; done' &
  busy+=($!)
done
"$build/bench/press_timing" "$stops" loaded
