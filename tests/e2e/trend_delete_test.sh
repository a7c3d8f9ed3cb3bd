#!/usr/bin/env bash
# A book whose OLL 27 holds a 0.05 s mis-tap among 200 times: in the trend
# window the keyboard alone selects it (Tab into the list of times, Down),
# deletes it (Delete, Return for 是), and the report (the tiles' figures)
# and the recovery copy follow at once; Ctrl+Z brings it back to its place.
source "$(dirname "$0")/lib.sh"
command -v python3 >/dev/null || fail "python3 is missing (scripts/deps installs it)"
command -v xclip >/dev/null || fail "xclip is missing (scripts/deps installs it)"
write_quick_settings "$APP"

oll27() { sed -n 27p "$APP/自动保存.txt" | tr -d '\r'; }
# The report's line of OLL 27: what its tile shows.
report_line() {
  copy_report "$win" >/dev/null
  local stats
  stats=$(wait_window "成绩统计")
  report_text | grep '^OLL27' | sed 's/^OLL27-*=*-*=*-*//'
  click_control "$stats" StatisticsWindow 按钮退出
  wait_gone "成绩统计"
}
book() { python3 "$(dirname "$0")/../support/mis_tap_book.py" "$@"; }
figures() { book --figures "$(oll27)"; }   # as the report writes them
book "$APP/book.txt"

start_app
win=$(wait_window "$MAIN_TITLE")
main_keys "$win" ctrl+l           # the book, loaded from its file
load=$(wait_window "读入成绩")
click_control "$load" LoadWindow 列表框文件 32 8
click_control "$load" LoadWindow 按钮确定
wait_gone "读入成绩"
sleep 0.3
book_before=$(cat "$APP/自动保存.txt")
[ "$(oll27)" = "$(sed -n 27p "$APP/book.txt" | tr -d '\r')" ] || fail "the book did not load"
[ "$(report_line)" = "$(figures)" ] || fail "report before: $(report_line)"
[[ "$(report_line)" == *"最快成绩：0.05" ]] || fail "the mis-tap is not the best"

main_keys "$win" alt+t
sleep 0.4
xdotool key g                   # 成绩走势图, on OLL 27 (the first with times)
trend=$(wait_window "成绩走势图")
sleep 0.5
xdotool windowfocus --sync "$trend" 2>/dev/null || true
sleep 0.3
# The keyboard starts on the case chooser: past 跟随练习 into the list.
xdotool key Tab Tab
for _ in $(seq 1 12); do xdotool key Down; done
sleep 0.3
xdotool key Delete
ask=$(wait_window "请确认")
xdotool windowfocus --sync "$ask" 2>/dev/null || true
xdotool key Return              # 是
wait_gone "请确认"
sleep 0.5

after=$(oll27)
[ "$(tr ',' '\n' <<<"$after" | wc -l)" -eq 199 ] || fail "not one time fewer: $after"
[[ ",$after," != *",50,"* ]] || fail "the mis-tap is still in the recovery copy"
python3 - "$(sed -n 27p <<<"$book_before" | tr -d '\r')" "$after" <<'PY' || fail "another time went"
import sys
before, after = sys.argv[1].split(","), sys.argv[2].split(",")
assert before[:11] + before[12:] == after
PY
[ "$(report_line)" = "$(figures)" ] || fail "report after the deletion: $(report_line)"
[[ "$(report_line)" != *"最快成绩：0.05" ]] || fail "the mis-tap is still the best"

main_keys "$win" ctrl+z         # 撤销上次成绩
sleep 0.5
[ "$(cat "$APP/自动保存.txt")" = "$book_before" ] || fail "undo did not put the time back"
[[ "$(report_line)" == *"出现次数：200，"*"最快成绩：0.05" ]] || fail "report after undo"

click_control "$win" MainWindow 按钮退出   # 退出程序
# The deletion and its undo leave nothing unsaved to ask about.
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "ok"
