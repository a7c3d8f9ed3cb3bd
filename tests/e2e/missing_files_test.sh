#!/usr/bin/env bash
# A missing picture stops the program with one message; OK ends it with 0.
source "$(dirname "$0")/lib.sh"
rm "$APP/PLL/03.gif" "$APP/OLL/OLL.txt"
start_app
box=$(wait_window "严重问题")
press_enter_in "$box"
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
[ ! -e "$APP/OP.ini" ] || fail "settings were written"
echo "ok"
