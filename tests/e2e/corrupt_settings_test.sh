#!/usr/bin/env bash
# A corrupt excluded-case list in OP.ini stops the program with one message;
# OK ends it with 0 and the file stays as it was, byte for byte.
source "$(dirname "$0")/lib.sh"

# Each list beside a valid one; the first piece of 7,99 is valid and checked
# before 99 stops the program.
for lists in "OLL=7,99|PLL=" "OLL=3,,5|PLL=21" "OLL=|PLL=22"; do
  # Written as a user's editor may leave it: a comment, another section, a
  # blank line and no line end at the very end.
  printf '%s\r\n' "; mine" "[训练内容]" "开始前倒计时=5" "" "[不出现的Case]" \
    "${lists%%|*}" "${lists##*|}" "[其他]" | iconv -f UTF-8 -t GBK >"$APP/OP.ini"
  printf 'x=1' >>"$APP/OP.ini"
  cp "$APP/OP.ini" "$WORK/OP.ini.before"

  start_app
  box=$(wait_window "出错啦！")
  [ -z "$(xdotool search --onlyvisible --name "$MAIN_TITLE" 2>/dev/null || true)" ] ||
    fail "$lists: main window shown"
  press_enter_in "$box"
  wait_exit
  [ "$EXIT_CODE" -eq 0 ] || fail "$lists: exit code $EXIT_CODE"
  cmp -s "$APP/OP.ini" "$WORK/OP.ini.before" || fail "$lists: OP.ini changed"
done
echo "ok"
