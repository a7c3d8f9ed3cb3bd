#!/usr/bin/env bash
# Qt Charts against the program's own chart, for the record in
# docs/performance.md: the start-up cost of only linking the library into a
# minimal window, and the time to a first paint of a 100,000-time chart.
# Needs qt6-charts-dev (not a dependency of the program) and a build with
# -DVELQUIST_BENCH=ON for trend_open.
#   bench/program/charts_compare.sh build [RUNS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
runs="${2:-15}"
pkg-config --exists Qt6Charts 2>/dev/null || [ -d /usr/include/x86_64-linux-gnu/qt6/QtCharts ] ||
  { echo "qt6-charts-dev is not installed"; exit 1; }
export QT_QPA_PLATFORM=xcb
out="$build/bench-charts"
mkdir -p "$out"
source "$(cd "$(dirname "$0")" && pwd)/../../tests/support/own_xvfb.sh"
start_own_xvfb "$out" || { echo "no X server" >&2; exit 1; }
trap 'kill $XVFB_PID 2>/dev/null || true' EXIT
g++ -O2 -std=c++20 "$here/window_probe.cpp" -o "$out/window_probe" -lX11
qt="$(pkg-config --cflags --libs Qt6Widgets)"
g++ -O2 -std=c++17 -fPIC "$here/minimal_window.cpp" -o "$out/minimal_window" $qt
inc=/usr/include/x86_64-linux-gnu/qt6
g++ -O2 -std=c++17 -fPIC "$here/qt_charts_probe.cpp" -o "$out/qt_charts_probe" \
  $qt -I"$inc/QtCharts" -I"$inc/QtGui" -lQt6Charts -Wl,--no-as-needed -lQt6Charts

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
: >"$out/startup.txt"
for i in $(seq 1 "$runs"); do
  m=$("$out/window_probe" "minimal window" -- "$out/minimal_window" | awk '$1=="shown_ms"{print $2}')
  c=$("$out/window_probe" "charts window" -- "$out/qt_charts_probe" window | awk '$1=="shown_ms"{print $2}')
  echo "$m $c" >>"$out/startup.txt"
done
m=$(awk '{print $1}' "$out/startup.txt" | median)
c=$(awk '{print $2}' "$out/startup.txt" | median)
echo "empty window, median of $runs: plain ${m} ms, with Qt Charts linked ${c} ms, ratio $(awk -v a="$c" -v b="$m" 'BEGIN{printf "%.2f", a/b}')"

: >"$out/chart.txt"
for i in $(seq 1 "$runs"); do "$out/qt_charts_probe" chart 100000 2>/dev/null >>"$out/chart.txt"; done
echo "Qt Charts, 100,000 times to first paint, median of $runs: $(median <"$out/chart.txt") ms"
"$build/bench/trend_open" 100000 "$runs" 2>/dev/null
