#!/usr/bin/env bash
# velquist.exe in Wine: a book whose OLL 27 holds a 0.05 s mis-tap among 200
# times. In the trend window the keyboard alone selects it (Tab into the
# list of times, Down), deletes it (Delete, Return for 是); the report (the
# tiles' figures) and the recovery copy follow, and Ctrl+Z puts it back.
source "$(dirname "$0")/lib.sh"

write_quick_settings "$APP"
recovery="$APP/自动保存.txt"
oll27() { sed -n 27p "$recovery" | tr -d '\r'; }
# The report's line of OLL 27, from the clipboard: what its tile shows.
report_line() {
  click_main "$win" 48 292                # 生成报告
  local stats report=""
  stats=$(wait_window "成绩统计")
  sleep 0.5
  echo -n | xclip -selection clipboard
  click_client_of "$stats" 600 400 544 184  # 复制成绩
  for _ in $(seq 1 100); do
    report=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true)
    [[ "$report" == *"所有PLL总平均为"* ]] && break
    sleep 0.1
  done
  eval "$(xdotool getwindowgeometry --shell "$stats")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + 8)) click 1 key alt+F4
  wait_gone "成绩统计"
  printf '%s\n' "$report" | grep '^OLL27' | sed 's/^OLL27-*=*-*=*-*//'
}
book() { python3 "$(dirname "$0")/../../support/mis_tap_book.py" "$@"; }
figures() { book --figures "$(oll27)"; }   # as the report writes them
book "$APP/book.txt"

start_app
win=$(wait_window "$MAIN_TITLE")
sleep 1
load_only_file "$win"
sleep 0.5
book_before=$(cat "$recovery")
[ "$(oll27)" = "$(sed -n 27p "$APP/book.txt" | tr -d '\r')" ] || fail "the book did not load"
line=$(report_line)
[ "$line" = "$(figures)" ] && [[ "$line" == *"最快成绩：0.05" ]] || fail "report before: $line"

focus_main "$win"
xdotool key alt+t
sleep 0.5
xdotool key g                            # 成绩走势图, on OLL 27
trend=$(wait_window "成绩走势图")
sleep 1
# The keyboard to the window by a click beside 跟随练习; it starts on the
# case chooser, from where two Tabs reach the list.
eval "$(xdotool getwindowgeometry --shell "$trend")"
click_client_of "$trend" $((WIDTH - 8)) 520 460 20
sleep 0.3
xdotool key Tab Tab
for _ in $(seq 1 12); do xdotool key Down; sleep 0.05; done
sleep 0.3
shot "selected"
xdotool key Delete
answer_box "请确认"                       # Return: 是
sleep 0.5

after=$(oll27)
[ "$(tr ',' '\n' <<<"$after" | wc -l)" -eq 199 ] || fail "not one time fewer: $after"
python3 - "$(sed -n 27p <<<"$book_before" | tr -d '\r')" "$after" <<'PY' || fail "not the mis-tap went"
import sys
before, after = sys.argv[1].split(","), sys.argv[2].split(",")
assert before[:11] + before[12:] == after
PY
line=$(report_line)
[ "$line" = "$(figures)" ] && [[ "$line" != *"最快成绩：0.05" ]] || fail "report after: $line"

focus_main "$win"
xdotool key ctrl+z                       # 撤销上次成绩
sleep 0.5
[ "$(cat "$recovery")" = "$book_before" ] || fail "undo did not put the time back"
line=$(report_line)
[[ "$line" == *"出现次数：200，"*"最快成绩：0.05" ]] || fail "report after undo: $line"

# The deletion and its undo leave nothing unsaved: the close asks nothing.
focus_main "$win"
xdotool key alt+F4
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "trend deletion under Wine: ok"
