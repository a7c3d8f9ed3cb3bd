#!/usr/bin/env bash
# velquist.exe with two PLL pictures gone: one message names both, with the
# program folder as Windows spells it, and after OK the program has ended.
source "$(dirname "$0")/lib.sh"

rm "$APP/PLL/03.gif" "$APP/PLL/12.gif"
start_app
box=$(wait_window "严重问题")
sleep 0.5
shot "message"
answer_box "严重问题"
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
[ ! -f "$APP/OP.ini" ] || fail "settings written at the missing-files abort"
echo "missing files under Wine: ok"
