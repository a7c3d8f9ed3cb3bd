#!/usr/bin/env bash
# Two clicks on the exit button 1 ms apart (a bouncing mouse switch): the
# program ends once with 0 and the settings it stores are the ones shown,
# not those of controls already taken down.
source "$(dirname "$0")/lib.sh"
all_oll=$(seq -s, 1 57)
all_pll=$(seq -s, 1 21)
printf '[\xd1\xb5\xc1\xb7\xc4\xda\xc8\xdd]\r\n[\xb2\xbb\xb3\xf6\xcf\xd6\xb5\xc4Case]\r\nOLL=%s\r\nPLL=%s\r\n' \
  "$all_oll" "$all_pll" >"$APP/OP.ini"
start_app
win=$(wait_window "$MAIN_TITLE")
exit_button=$(control_point "$win" MainWindow 按钮退出)
# shellcheck disable=SC2086
xdotool mousemove --window "$win" $exit_button click --repeat 2 --delay 1 1
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
grep -q "^OLL=$all_oll"$'\r'"\$" "$APP/OP.ini" || fail "OLL list lost: $(grep -a OLL= "$APP/OP.ini")"
grep -q "^PLL=$all_pll"$'\r'"\$" "$APP/OP.ini" || fail "PLL list lost: $(grep -a PLL= "$APP/OP.ini")"
echo "ok"
