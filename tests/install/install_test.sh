#!/usr/bin/env bash
# cmake --install into a temporary prefix lays out the program, its case
# files, a valid desktop entry and the icon at every theme size; the
# installed program finds its files in ../share/velquist/cases, starts under
# X and keeps the user's settings in the XDG data directory, not beside
# itself.
# $1: build/app (for the shared helpers), $2: the build directory.
source "$(dirname "$0")/../e2e/lib.sh"
BUILD="$2"
PREFIX="$WORK/prefix"
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 ||
  { cat "$WORK/install.log" >&2; fail "cmake --install failed"; }

[ -x "$PREFIX/bin/velquist" ] || fail "no bin/velquist"
for f in OLL/01.bmp OLL/57.bmp OLL/OLL.txt PLL/01.gif PLL/21.gif PLL/PLL.txt; do
  [ -f "$PREFIX/share/velquist/cases/$f" ] || fail "no share/velquist/cases/$f"
done
[ "$(ls "$PREFIX/bin" | tr '\n' ' ')" = "velquist velquist-scramble " ] ||
  fail "bin holds other files: $(ls "$PREFIX/bin")"
[ "$("$PREFIX/bin/velquist-scramble" PLL 1 3 | grep -c "^[URFDLB]")" -eq 3 ] ||
  fail "the installed velquist-scramble printed no 3 setups"

desktop="$PREFIX/share/applications/velquist.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
# Hints count too: a second main category puts the program twice in a menu.
desktop-file-validate "$desktop" >"$WORK/validate.log" 2>&1 ||
  fail "desktop-file-validate: $(cat "$WORK/validate.log")"
[ ! -s "$WORK/validate.log" ] || fail "desktop-file-validate: $(cat "$WORK/validate.log")"
for key in 'Name=' 'Name\[zh_CN\]=' 'Comment=' 'Categories=Education;$' \
  'Icon=velquist' 'Exec=velquist'; do
  grep -q "^$key" "$desktop" || fail "desktop entry lacks $key"
done

# Each icon is a PNG of the size its folder names (width and height are the
# big-endian words at bytes 16 and 20).
for size in 16 32 48 64 128 256; do
  png="$PREFIX/share/icons/hicolor/${size}x${size}/apps/velquist.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
    fail "${size}x${size} icon is no PNG"
  read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [ "$w" -eq "$size" ] && [ "$h" -eq "$size" ] || fail "${size} icon is ${w}x${h}"
done

# The installed program: its data goes to the user's data directory.
export HOME="$WORK/home"
export XDG_DATA_HOME="$WORK/home/data"
mkdir -p "$HOME"
APP="$PREFIX/bin"
ls -A "$PREFIX/bin" >"$WORK/before"
start_app
win=$(wait_window "$MAIN_TITLE")
click_control "$win" MainWindow 按钮退出   # 退出程序
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
[ -f "$XDG_DATA_HOME/velquist/OP.ini" ] || fail "no settings in the data directory"
ls -A "$PREFIX/bin" | cmp -s - "$WORK/before" || fail "bin changed: $(ls -A "$PREFIX/bin")"
echo "ok"
