#!/usr/bin/env bash
# startup_memory.sh APP_DIR BARE_EXE [RUNS]: start-up time and memory of
# velquist.exe under Wine against a bare Win32 window with one label.
# Start-up: from the launch to the window on the X display (polled every
# 10 ms). Memory: the process's resident set and its private part (what it
# alone costs), read from Linux 1 s after the window appeared. One prefix and
# one running wineserver serve every run, so Wine's own boot is not counted.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tests/windows" && pwd)"
source "$here/wine-env"
app_dir="$(realpath "$1")"
bare="$(realpath "$2")"
runs="${3:-9}"
work="$(mktemp -d /tmp/velquist-bench.XXXXXX)"
bash "$here/make-prefix" "$work/prefix" >/dev/null
export WINEPREFIX="$work/prefix"
cp -r "$app_dir/OLL" "$app_dir/PLL" "$app_dir/velquist.exe" "$work/"
source "$(cd "$(dirname "$0")" && pwd)/../../tests/support/own_xvfb.sh"
start_own_xvfb "$work" || { echo "no X server" >&2; exit 1; }
"$WINESERVER" -p
trap '"$WINESERVER" -k 2>/dev/null; kill $XVFB_PID 2>/dev/null; rm -rf "$work"' EXIT

now_ms() { date +%s%3N; }

# measure EXE TITLE: prints "startup_ms rss_kib private_kib".
measure() {
  local exe=$1 title=$2 t0 t1 pid rss private
  t0=$(now_ms)
  (cd "$work" && exec "$WINE64" "$exe" >/dev/null 2>&1 </dev/null) &
  pid=$!
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do sleep 0.01; done
  t1=$(now_ms)
  sleep 1
  rss=$(awk '/^Rss:/ {print $2}' "/proc/$pid/smaps_rollup")
  private=$(awk '/^Private_(Clean|Dirty):/ {s += $2} END {print s}' "/proc/$pid/smaps_rollup")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  sleep 0.3
  echo "$((t1 - t0)) $rss $private"
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# One unmeasured start of each warms the file cache.
measure "$bare" "Bare window" >/dev/null
measure "$work/velquist.exe" "Velquist by kelvaro" >/dev/null
: >"$work/bare.txt"
: >"$work/app.txt"
for _ in $(seq 1 "$runs"); do
  measure "$bare" "Bare window" >>"$work/bare.txt"
  measure "$work/velquist.exe" "Velquist by kelvaro" >>"$work/app.txt"
done
for what in bare app; do
  f="$work/$what.txt"
  printf '%-6s start-up %5s ms   resident %6s KiB   private %6s KiB   (median of %s)\n' \
    "$what" "$(cut -d' ' -f1 "$f" | median)" "$(cut -d' ' -f2 "$f" | median)" \
    "$(cut -d' ' -f3 "$f" | median)" "$runs"
done
