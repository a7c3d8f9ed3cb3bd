#!/usr/bin/env bash
# A missing picture stops the program with one message; OK ends it with 0.
source "$(dirname "$0")/lib.sh"
rm "$APP/PLL/03.gif" "$APP/OLL/OLL.txt"
start_app
box=$(wait_window "严重问题")
press_enter_in "$box"
code=$(wait_exit)
[ "$code" -eq 0 ] || fail "exit code $code"
[ ! -e "$APP/OP.ini" ] || fail "settings were written"
echo "ok"
