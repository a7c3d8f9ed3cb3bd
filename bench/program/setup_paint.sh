#!/usr/bin/env bash
# Start click to setup painted under an Xvfb of its own, 显示打乱 on.
#   bench/program/setup_paint.sh build [ATTEMPTS]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
attempts="${2:-30}"
export QT_QPA_PLATFORM=xcb
out="$(mktemp -d)"
source "$(cd "$(dirname "$0")" && pwd)/../../tests/support/own_xvfb.sh"
XVFB_PID=""
trap 'kill $XVFB_PID 2>/dev/null || true; rm -rf "$out"' EXIT
start_own_xvfb "$out" || { echo "no X server" >&2; exit 1; }
"$build/bench/setup_paint" "$attempts" xvfb
