#!/usr/bin/env bash
# The portable zip as a user gets it: unpacked into a folder with a Chinese
# name and a space, velquist.exe starts with its pictures, and its settings
# land beside it at the close. $1: the cross build's folder; $2: the prefix.
set -euo pipefail
build="$1"
cmake --build "$build" --target windows_zip >/dev/null
unpacked="$(mktemp -d /tmp/velquist-zip.XXXXXX)"
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$build/velquist-windows-x64.zip")
[ "$(find "$unpacked/Velquist" -type f | wc -l)" -eq 82 ] &&
  [ -f "$unpacked/Velquist/velquist-scramble.exe" ] ||
  { echo "FAIL: the zip does not hold the two exes and the 80 case files"; exit 1; }
source "$(dirname "$0")/lib.sh" "$unpacked/Velquist" "$2"
trap 'cleanup || true; rm -rf "$unpacked"' EXIT

mkdir -p "$WORK/魔方 计时"
mv "$APP" "$WORK/魔方 计时/Velquist"
APP="$WORK/魔方 计时/Velquist"
start_app
win=$(wait_window "$MAIN_TITLE")
sleep 1
shot "unzipped"
focus_main "$win"
xdotool key alt+F4
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
gbk_file "$APP/OP.ini" | grep -q '训练内容' || fail "no OP.ini beside the unzipped exe"
echo "the unzipped program: ok"
