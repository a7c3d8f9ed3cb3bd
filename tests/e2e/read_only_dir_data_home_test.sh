#!/usr/bin/env bash
# A portable copy in a directory it cannot write to keeps the settings and
# saved scores in $XDG_DATA_HOME/velquist, and finds its scores there again.
source "$(dirname "$0")/lib.sh"

readonly_ns=(unshare -m bash -c \
  'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"' "$APP")
if "${readonly_ns[@]}" sh -c "touch '$APP/probe'" 2>/dev/null; then
  fail "could not make the program directory read-only"
fi
export XDG_DATA_HOME="$WORK/data"
DATA="$XDG_DATA_HOME/velquist"

start_app "${readonly_ns[@]}"
win=$(wait_window "$MAIN_TITLE")
main_keys "$win" ctrl+s
save_named kept
wait_gone "保存成绩"
click_control "$win" MainWindow 按钮退出   # 退出程序
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
[ -f "$DATA/kept.txt" ] || fail "no kept.txt in $DATA: $(ls -A "$DATA" 2>&1)"
[ -f "$DATA/OP.ini" ] || fail "no settings in $DATA"
utf8_of "$DATA/OP.ini" | grep -q '^\[训练内容\]' || fail "settings: $(utf8_of "$DATA/OP.ini")"
echo "ok"
