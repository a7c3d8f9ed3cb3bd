#!/usr/bin/env bash
# velquist.exe in Wine, by keyboard as a cuber drills: Space starts, stops
# and accepts; the recovery copy and OP.ini are GBK; a held Space acts once;
# the report reaches the X clipboard; a save and a load; the close.
source "$(dirname "$0")/lib.sh"

write_quick_settings "$APP"
start_app
win=$(wait_window "$MAIN_TITLE")
sleep 1
shot "started"
focus_main "$win"

# --- One attempt by Space: the recovery copy holds its time, in GBK.
keyboard_attempt
recovery="$APP/自动保存.txt"
for _ in $(seq 1 50); do [ -f "$recovery" ] && break; sleep 0.1; done
[ -f "$recovery" ] || fail "no recovery copy after an accept"
[ "$(tr -cd '\n' <"$recovery" | wc -c)" -eq 78 ] || fail "recovery copy: not 78 lines"
[ "$(times_in "$recovery")" -eq 1 ] || fail "recovery copy: not one time"
ms=$(tr -d '\r' <"$recovery" | grep -m1 -o '^[0-9][0-9]*$')
if [ "$ms" -lt 500 ] || [ "$ms" -gt 5000 ]; then
  fail "recorded $ms ms for about a second"
fi

# --- A held Space starts once: its repeats neither stop nor accept.
xdotool keydown space
sleep 1.5
xdotool keyup space
sleep 1
[ "$(times_in "$recovery")" -eq 1 ] || fail "a held Space did more than start"
xdotool key space      # stop
sleep 2
xdotool key space      # accept
sleep 1
[ "$(times_in "$recovery")" -eq 2 ] || fail "the held-Space attempt was not recorded once"
ms2=$(tr -d '\r' <"$recovery" | tr ',' '\n' | grep '^[0-9]' | sort -n | tail -1)
[ "$ms2" -ge 2000 ] || fail "the held-Space attempt took $ms2 ms, less than the hold"
shot "two-times"

# --- The report, copied to the clipboard, read back from X: its figures
# are the two times just recorded.
click_main "$win" 48 292                # 生成报告
stats=$(wait_window "成绩统计")
sleep 0.5
click_client_of "$stats" 600 400 544 184  # 复制成绩
report=""
for _ in $(seq 1 100); do
  report=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true)
  [[ "$report" == *"所有PLL总平均为"* ]] && break
  sleep 0.1
done
[[ "$report" == *"所有PLL总平均为"* ]] || fail "no report on the clipboard: $report"
count=$(printf '%s\n' "$report" | grep -o '出现次数：[0-9]*' | grep -o '[0-9]*$' |
  awk '{s += $1} END {print s + 0}')
[ "$count" -eq 2 ] || fail "the report counts $count times, not 2"
shot "report"
xdotool key Escape
sleep 0.3
if [ -n "$(xdotool search --onlyvisible --name "成绩统计" 2>/dev/null || true)" ]; then
  eval "$(xdotool getwindowgeometry --shell "$stats")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + 8)) click 1 key alt+F4
fi
wait_gone "成绩统计"

# --- Esc in 保存成绩 and in 读入成绩 is their 取消: nothing saved, nothing read.
focus_main "$win"
xdotool key ctrl+s
save=$(wait_window "保存成绩")
click_client_of "$save" 360 112 176 58   # the file name
xdotool type -- "escaped"
xdotool key Escape
wait_gone "保存成绩"
[ ! -e "$APP/escaped.txt" ] || fail "Esc in the save window saved escaped.txt"
focus_main "$win"
xdotool key ctrl+l
load=$(wait_window "读入成绩")
click_client_of "$load" 200 256 100 200  # the list, below its files
xdotool key Escape
wait_gone "读入成绩"

# --- A save under a name typed in, then a load of it in a new run.
focus_main "$win"
xdotool key ctrl+s
save=$(wait_window "保存成绩")
click_client_of "$save" 360 112 176 58   # the file name
xdotool key ctrl+a
xdotool type -- "run1"
xdotool key Return
answer_box "信息"
wait_gone "保存成绩"
[ -f "$APP/run1.txt" ] || fail "run1.txt was not saved"
cmp -s "$APP/run1.txt" "$recovery" || fail "the saved file differs from the recovery copy"

# --- The close (Alt+F4): exit code 0 and the settings written, in GBK.
focus_main "$win"
xdotool key alt+F4
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
gbk_file "$APP/OP.ini" | grep -qx $'开始前倒计时=0\r' || fail "OP.ini lacks the countdown"
gbk_file "$APP/OP.ini" | grep -qx $'训练内容是OLL还是PLL=OLL\r' || fail "OP.ini lacks the set"

# --- A new run loads run1.txt: the report counts the two times again.
rm -f "$recovery"
start_app
win=$(wait_window "$MAIN_TITLE")
sleep 1
load_only_file "$win"
click_main "$win" 48 292
stats=$(wait_window "成绩统计")
sleep 0.5
echo -n | xclip -selection clipboard
click_client_of "$stats" 600 400 544 184
report=""
for _ in $(seq 1 100); do
  report=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true)
  [[ "$report" == *"所有PLL总平均为"* ]] && break
  sleep 0.1
done
count=$(printf '%s\n' "$report" | grep -o '出现次数：[0-9]*' | grep -o '[0-9]*$' |
  awk '{s += $1} END {print s + 0}')
[ "$count" -eq 2 ] || fail "after the load the report counts $count times, not 2"
echo "session under Wine: ok ($ms ms, $ms2 ms)"
