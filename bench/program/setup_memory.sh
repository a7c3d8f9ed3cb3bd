#!/usr/bin/env bash
# The program's memory with 显示打乱 off and on, under an Xvfb of its own:
# the resident set (VmRSS) after one attempt has been started (and with the
# item on, its setup shown), several starts of each, alternating.
#   bench/program/setup_memory.sh build/app [STARTS]
set -euo pipefail
app="$(cd "${1:-build/app}" && pwd)"
starts="${2:-5}"
export QT_QPA_PLATFORM=xcb
out="$(mktemp -d)"
source "$(cd "$(dirname "$0")" && pwd)/../../tests/support/own_xvfb.sh"
XVFB_PID=""
trap 'kill $XVFB_PID 2>/dev/null || true; rm -rf "$out"' EXIT
start_own_xvfb "$out" || { echo "no X server" >&2; exit 1; }
cp -r "$app/OLL" "$app/PLL" "$app/velquist" "$out/"
for _ in $(seq 1 "$starts"); do
  for setups in 否 是; do
    rm -f "$out"/*.ini "$out"/*.txt
    printf '[训练内容]\r\n开始前倒计时=5\r\n显示打乱=%s\r\n' "$setups" |
      iconv -f UTF-8 -t GBK >"$out/OP.ini"
    "$out/velquist" >/dev/null 2>&1 &
    pid=$!
    sleep 2
    win=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
    xdotool windowfocus --sync "$win" key space
    sleep 1
    echo "$setups $(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status") KB"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  done
done
