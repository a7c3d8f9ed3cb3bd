#!/usr/bin/env bash
# Start-up time, peak memory and CPU share of the real program, each against
# or beside a minimal Qt Widgets program, measured in one run under an Xvfb
# of its own.
#   bench/program/figures.sh build [RUNS] [SECONDS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
runs="${2:-9}"
seconds="${3:-30}"
export QT_QPA_PLATFORM=xcb
out="$build/bench-program"
mkdir -p "$out"

source "$(cd "$(dirname "$0")" && pwd)/../../tests/support/own_xvfb.sh"
start_own_xvfb "$out" || { echo "no X server" >&2; exit 1; }
trap 'kill $XVFB_PID 2>/dev/null || true' EXIT
g++ -O2 -std=c++20 "$here/window_probe.cpp" -o "$out/window_probe" -lX11
for prog in minimal_window bare_stopwatch; do
  g++ -O2 -std=c++17 -fPIC "$here/$prog.cpp" -o "$out/$prog" \
    $(pkg-config --cflags --libs Qt6Widgets)
done
app="$out/app"
rm -rf "$app"
cp -r "$build/app" "$app"
rm -f "$app"/OP.ini

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

: >"$out/startup.txt"
for i in $(seq 1 "$runs"); do
  # Alternate the two so that machine noise falls on both alike.
  m=$("$out/window_probe" "minimal window" -- "$out/minimal_window")
  v=$("$out/window_probe" "Velquist by kelvaro" -- "$app/velquist")
  echo "minimal $(echo "$m" | tr '\n' ' ')" >>"$out/startup.txt"
  echo "velquist $(echo "$v" | tr '\n' ' ')" >>"$out/startup.txt"
done
ms_min=$(awk '$1=="minimal"{print $3}' "$out/startup.txt" | median)
ms_vel=$(awk '$1=="velquist"{print $3}' "$out/startup.txt" | median)
rss_min=$(awk '$1=="minimal"{print $5}' "$out/startup.txt" | median)
rss_vel=$(awk '$1=="velquist"{print $5}' "$out/startup.txt" | median)
echo "start-up to window shown, median of $runs: velquist ${ms_vel} ms, minimal ${ms_min} ms, ratio $(awk -v a="$ms_vel" -v b="$ms_min" 'BEGIN{printf "%.2f", a/b}')"
echo "peak RSS, median of $runs: velquist ${rss_vel} kB, minimal ${rss_min} kB, ratio $(awk -v a="$rss_vel" -v b="$rss_min" 'BEGIN{printf "%.2f", a/b}')"

# CPU share while idle.
idle=$("$out/window_probe" "Velquist by kelvaro" --keep "$seconds" -- "$app/velquist" | awk '$1=="cpu_share"{print $2}')
echo "CPU while idle for ${seconds} s: $(awk -v s="$idle" 'BEGIN{printf "%.3f", s*100}') % of one core"

# CPU share while the stopwatch runs: countdown 0, start, sample.
cpu() { awk '{print $14+$15}' "/proc/$1/stat"; }
"$app/velquist" >/dev/null 2>&1 &
pid=$!
win=""
for _ in $(seq 1 200); do
  win=$(xdotool search --onlyvisible --name "Velquist by kelvaro" 2>/dev/null | head -n1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
# The centre of a main-window control in the window's coordinates, from the
# program's own table (velquist-layout), below the menu bar.
centre() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  "$build/velquist-layout" | awk -v c="$1" -v h="$HEIGHT" '
    $1 == "MainWindow" && $2 == "-" { menu = h - $6 }
    $1 == "MainWindow" && $2 == c { print $3 + int($5 / 2), $4 + int($6 / 2) + menu; exit }'
}
# shellcheck disable=SC2046
xdotool mousemove --window "$win" $(centre 编辑框倒计时) click --repeat 3 1
xdotool key --window "$win" ctrl+a BackSpace
xdotool type --window "$win" 0
# shellcheck disable=SC2046
xdotool mousemove --window "$win" $(centre 按钮开始) click 1
sleep 1
c0=$(cpu $pid)
sleep "$seconds"
c1=$(cpu $pid)
hz=$(getconf CLK_TCK)
echo "CPU while the stopwatch runs for ${seconds} s: $(awk -v a="$c0" -v b="$c1" -v hz="$hz" -v s="$seconds" 'BEGIN{printf "%.3f", (b-a)/hz/s*100}') % of one core"
kill $pid
wait $pid 2>/dev/null || true

# The same for a bare QLabel refreshed at 100 Hz: what Qt and X alone cost.
"$out/bare_stopwatch" >/dev/null 2>&1 &
pid=$!
sleep 1
c0=$(cpu $pid)
sleep "$seconds"
c1=$(cpu $pid)
echo "CPU of a bare QLabel refreshed every 10 ms for ${seconds} s: $(awk -v a="$c0" -v b="$c1" -v hz="$hz" -v s="$seconds" 'BEGIN{printf "%.3f", (b-a)/hz/s*100}') % of one core"
kill $pid
wait $pid 2>/dev/null || true
