#!/usr/bin/env bash
# The prefix a user without root picks, ~/.local, is also where the user's own
# data lives (~/.local/share/velquist). An install, a reinstall and an
# uninstall by the manifest there never touch the user's edited hint, their
# settings or their times, and the uninstall leaves no empty folder behind.
# The edited hint is planted where an older version installed its hints
# (share/velquist/OLL/OLL.txt), which is also where a user puts an own copy.
# $1: build/app (for the shared helpers), $2: the build directory.
source "$(dirname "$0")/../e2e/lib.sh"
BUILD="$2"
UNINSTALL="$(cd "$(dirname "$0")/../.." && pwd)/cmake/uninstall.cmake"
export HOME="$WORK/home"
unset XDG_DATA_HOME
PREFIX="$HOME/.local"
DATA="$PREFIX/share/velquist"
mkdir -p "$DATA/OLL"

install_to_home() {
  cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 ||
    { cat "$WORK/install.log" >&2; fail "cmake --install failed"; }
  cp "$BUILD/install_manifest.txt" "$WORK/manifest"
}

# The user's own hints: the shipped file with line 1 replaced.
install_to_home
[ -f "$DATA/cases/OLL/OLL.txt" ] || fail "no share/velquist/cases/OLL/OLL.txt"
{ printf '我的OLL1公式\r\n' | iconv -f UTF-8 -t GBK
  tail -n +2 "$DATA/cases/OLL/OLL.txt"; } >"$DATA/OLL/OLL.txt"
cp "$DATA/OLL/OLL.txt" "$WORK/edited"
grep -qx "$DATA/OLL/OLL.txt" "$WORK/manifest" && fail "the manifest lists the user's hint"

# A run keeps settings and times in the same folder.
APP="$PREFIX/bin"
start_app
win=$(wait_window "$MAIN_TITLE")
click_control "$win" MainWindow 按钮退出   # 退出程序
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
[ -f "$DATA/OP.ini" ] || fail "no settings in $DATA"
printf '1234\r\n%.0s' $(seq 1 78) >"$DATA/mine.txt"

install_to_home   # the reinstall
cmp -s "$DATA/OLL/OLL.txt" "$WORK/edited" || fail "the reinstall changed the edited hint"

cmake -DMANIFEST="$WORK/manifest" -P "$UNINSTALL" >"$WORK/uninstall.log" 2>&1 ||
  { cat "$WORK/uninstall.log" >&2; fail "the uninstall failed"; }
while read -r f; do
  [ -e "$f" ] && fail "the uninstall left $f"
done <"$WORK/manifest"
cmp -s "$DATA/OLL/OLL.txt" "$WORK/edited" || fail "the uninstall removed the edited hint"
for f in OP.ini mine.txt; do [ -f "$DATA/$f" ] || fail "the uninstall removed $f"; done
[ -d "$DATA/cases" ] && fail "the uninstall left $DATA/cases"
# No empty folder is left, but for the prefix's own top folders.
empty=$(find "$PREFIX" -mindepth 2 -type d -empty)
[ -z "$empty" ] || fail "empty folders left: $empty"
echo "ok"
