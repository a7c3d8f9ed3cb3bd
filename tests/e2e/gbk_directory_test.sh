#!/usr/bin/env bash
# A program directory whose name is not UTF-8 (a Windows zip unpacked with
# GBK names) is found: the program starts, keeps its settings there and
# ends with 0.
source "$(dirname "$0")/lib.sh"
gbk_dir="$WORK/$(printf '\xc1\xb7\xcf\xb0')"   # 练习 in GBK
mv "$APP" "$gbk_dir"
APP="$gbk_dir"
start_app
win=$(wait_window "$MAIN_TITLE")
click_control "$win" MainWindow 按钮退出   # 退出程序
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
[ -f "$gbk_dir/OP.ini" ] || fail "no settings written in the program directory"
echo "ok"
