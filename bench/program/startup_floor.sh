#!/usr/bin/env bash
# Start-up of the real program side by side with the floor of any Chinese Qt
# Widgets window (floor_window.cpp), in one run under an Xvfb of its own,
# the programs started in turn so that machine noise falls on all alike:
# spawn to the mapped window, spawn to the first frame drawn into it, and
# the peak resident size (VmHWM) one second after the map.
#   bench/program/startup_floor.sh build [RUNS]
# Rows: the floor; the program with PLL chosen (the default), with OLL
# chosen, with PLL and the recovery copy of an empty book (78 empty lines,
# what a returning user with no times has), and with PLL and a recovery copy
# of 200,000 times.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build}" && pwd)"
runs="${2:-15}"
export QT_QPA_PLATFORM=xcb
out="$build/bench-startup"
mkdir -p "$out"

source "$(cd "$(dirname "$0")" && pwd)/../../tests/support/own_xvfb.sh"
start_own_xvfb "$out" || { echo "no X server" >&2; exit 1; }
trap 'kill $XVFB_PID 2>/dev/null || true' EXIT
damage=-lXdamage
[ -e /usr/include/X11/extensions/Xdamage.h ] || damage=-l:libXdamage.so.1
g++ -O2 -std=c++20 "$here/start_probe.cpp" -o "$out/start_probe" -lX11 "$damage"
g++ -O2 -std=c++17 -fPIC "$here/floor_window.cpp" -o "$out/floor_window" \
  $(pkg-config --cflags --libs Qt6Widgets)

# Three program directories: no settings (PLL), OLL chosen, and PLL with a
# long history in its recovery copy.
ini_oll=$(printf '[训练内容]\r\n训练内容是OLL还是PLL=OLL\r\n' | iconv -f UTF-8 -t GBK)
for v in pll oll empty big; do
  rm -rf "$out/$v"
  cp -r "$build/app" "$out/$v"
  rm -f "$out/$v"/OP.ini "$out/$v"/*.txt
done
printf '%s' "$ini_oll" >"$out/oll/OP.ini"
recovery="$(printf '自动保存.txt')"
awk 'BEGIN { for (r = 0; r < 78; ++r) printf "\r\n" }' >"$out/empty/$recovery"
awk 'BEGIN { srand(7); for (r = 0; r < 78; ++r) { line = "";
       for (i = 0; i < 2564; ++i) line = line (i ? "," : "") int(3000 + rand() * 17000);
       printf "%s\r\n", line } }' >"$out/big/$recovery"

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

log="$out/startup.txt"
: >"$log"
probe() {  # name title program
  local r
  r=$("$out/start_probe" "$2" -- "$3" | tr '\n' ' ')
  echo "$1 $r" >>"$log"
}
for i in $(seq 1 "$runs"); do
  probe floor "floor window" "$out/floor_window"
  probe pll "Velquist by kelvaro" "$out/pll/velquist"
  probe oll "Velquist by kelvaro" "$out/oll/velquist"
  probe empty "Velquist by kelvaro" "$out/empty/velquist"
  probe big "Velquist by kelvaro" "$out/big/velquist"
done

field() { awk -v n="$1" -v f="$2" '$1==n {for (i=2;i<NF;i+=2) if ($i==f) print $(i+1)}' "$log" | median; }
gap() { awk -v n="$1" '$1==n {for (i=2;i<NF;i+=2) v[$i]=$(i+1); print v["frame_ms"]-v["shown_ms"]}' "$log" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.2f", a/b}'; }
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %9s %9s %13s %9s %11s %13s\n' row shown_ms frame_ms map_to_frame hwm_kb cpu_map_ms cpu_frame_ms
for n in floor pll oll empty big; do
  printf '%-6s %9s %9s %13s %9s %11s %13s\n' "$n" "$(field $n shown_ms)" \
    "$(field $n frame_ms)" "$(gap $n)" "$(field $n hwm_kb)" \
    "$(field $n cpu_map_ms)" "$(field $n cpu_frame_ms)"
done
r() { ratio "$(field "$1" "$2")" "$(field floor "$2")"; }
for n in pll oll empty big; do
  echo "$n / floor: start-up $(r $n shown_ms)× (CPU $(r $n cpu_map_ms)×)," \
    "first frame $(r $n frame_ms)× (CPU $(r $n cpu_frame_ms)×)," \
    "peak memory $(r $n hwm_kb)×"
done
d() { awk -v a="$(field big "$1")" -v b="$(field "$2" "$1")" 'BEGIN{printf "%+.1f", a-b}'; }
echo "200,000 times against the empty book: start-up $(d shown_ms empty) ms (CPU $(d cpu_map_ms empty) ms)"
echo "200,000 times against no recovery copy: start-up $(d shown_ms pll) ms (CPU $(d cpu_map_ms pll) ms)"
