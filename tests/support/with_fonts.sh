#!/usr/bin/env bash
# with_fonts.sh SET COMMAND...: runs COMMAND with fontconfig limited to one
# set of Chinese faces (beside the Latin faces every desktop has), as a
# Chinese desktop with only that set installed would choose.
#   wqy-microhei  WenQuanYi Micro Hei   wqy-zenhei  WenQuanYi Zen Hei
#   noto          Noto Sans/Serif CJK   uming       AR PL UMing
# Exits 77 (skipped) when the set is not installed.
set -euo pipefail
set_name=$1
shift
case "$set_name" in
  wqy-microhei) files=(/usr/share/fonts/truetype/wqy/wqy-microhei.ttc) ;;
  wqy-zenhei) files=(/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc) ;;
  noto) files=(/usr/share/fonts/opentype/noto/Noto{Sans,Serif}CJK-{Regular,Bold}.ttc) ;;
  uming) files=(/usr/share/fonts/truetype/arphic/uming.ttc) ;;
  *) echo "unknown font set $set_name" >&2; exit 2 ;;
esac
for f in "${files[@]}"; do
  [ -e "$f" ] || { echo "font set $set_name not installed ($f)"; exit 77; }
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/fonts" "$dir/cache"
ln -s "${files[@]}" "$dir/fonts/"
{
  echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
  echo "<dir>$dir/fonts</dir>"
  for d in /usr/share/fonts/truetype/dejavu /usr/share/fonts/opentype/urw-base35; do
    [ -d "$d" ] && echo "<dir>$d</dir>"
  done
  echo "<cachedir>$dir/cache</cachedir>"
  # Debian's own rules: aliases (sans-serif…) and language preferences.
  echo '<include ignore_missing="yes">/etc/fonts/conf.d</include>'
  echo '</fontconfig>'
} >"$dir/fonts.conf"
export FONTCONFIG_FILE="$dir/fonts.conf"
"$@"
