#!/usr/bin/env bash
# Stop times against real key presses under an Xvfb of its own: idle, then
# with both cores kept busy by two loops at normal priority.
#   bench/program/press_timing.sh build-bench [STOPS]
set -euo pipefail
build="$(cd "${1:-build-bench}" && pwd)"
stops="${2:-60}"
export QT_QPA_PLATFORM=xcb
out="$(mktemp -d)"
source "$(cd "$(dirname "$0")" && pwd)/../../tests/support/own_xvfb.sh"
busy=()
XVFB_PID=""
trap 'kill $XVFB_PID "${busy[@]}" 2>/dev/null || true; rm -rf "$out"' EXIT
start_own_xvfb "$out" || { echo "no X server" >&2; exit 1; }

"$build/bench/press_timing" "$stops" idle
for _ in 1 2; do
  bash -c 'while :; do :; done' &
  busy+=($!)
done
"$build/bench/press_timing" "$stops" loaded
