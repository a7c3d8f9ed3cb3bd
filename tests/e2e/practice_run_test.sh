#!/usr/bin/env bash
# One whole attempt, saved to a file and ended; then a second run in the same
# directory gets its options back and loads the saved time into its case.
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || fail "xclip is missing (scripts/deps installs it)"

# --- First run: an OLL attempt without countdown, accepted and saved.
start_app
win=$(wait_window "$MAIN_TITLE")
click_control "$win" MainWindow 编辑框倒计时   # countdown seconds
replace_text 0
click_control "$win" MainWindow 单选框OLL   # OLL
click_control "$win" MainWindow 按钮开始    # 开始准备: no countdown, the stopwatch runs
sleep 1
click_control "$win" MainWindow 按钮开始    # 停止计时
click_control "$win" MainWindow 按钮接受   # 接受成绩
main_keys "$win" ctrl+s
save_named run1
wait_gone "保存成绩"
click_control "$win" MainWindow 按钮退出   # 退出程序
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "first run: exit code $EXIT_CODE"

file="$APP/run1.txt"
[ -f "$file" ] || fail "run1.txt was not saved"
# 78 lines, each ended by CR LF and holding no other CR.
[ "$(tr -cd '\n' <"$file" | wc -c)" -eq 78 ] || fail "run1.txt: not 78 lines"
[ "$(tail -c 1 "$file" | od -An -tx1 | tr -d ' ')" = "0a" ] ||
  fail "run1.txt: last line not ended"
[ "$(grep -c $'^[^\r]*\r$' "$file")" -eq 78 ] || fail "run1.txt: a line without CR LF"
records=$(grep -n $'^[^\r]' "$file" || true)
[ "$(printf '%s\n' "$records" | grep -c .)" -eq 1 ] ||
  fail "run1.txt: not exactly one record: $records"
[[ "$records" =~ ^([0-9]+):([0-9]+)$'\r'$ ]] || fail "run1.txt: record '$records'"
line=${BASH_REMATCH[1]}
ms=${BASH_REMATCH[2]}
[ "$line" -le 57 ] || fail "the time went to line $line, not to an OLL case"
if [ "$ms" -lt 500 ] || [ "$ms" -gt 10000 ]; then
  fail "recorded $ms ms for about a second"
fi

utf8_of "$APP/OP.ini" | grep -qx $'开始前倒计时=0\r' || fail "OP.ini lacks the countdown typed"
utf8_of "$APP/OP.ini" | grep -qx $'训练内容是OLL还是PLL=OLL\r' || fail "OP.ini lacks the set chosen"
cp "$APP/OP.ini" "$WORK/OP.ini.first"

# --- Second run: load the file and read the case's summary from the
# statistics report, which gives the figures of the tiles.
start_app
win=$(wait_window "$MAIN_TITLE")
main_keys "$win" ctrl+l
load=$(wait_window "读入成绩")
click_control "$load" LoadWindow 列表框文件 32 8        # the only *.txt file
click_control "$load" LoadWindow 按钮确定       # 确定
wait_gone "读入成绩"
click_control "$win" MainWindow 按钮生成    # 生成报告
stats=$(wait_window "成绩统计")
click_control "$stats" StatisticsWindow 按钮复制     # 复制成绩

nn=$(printf '%02d' "$line")
c=$((ms / 10))
t=$(printf '%d.%02d' $((c / 100)) $((c % 100)))
expected="以下内容为kelvaro制作的Velquist程序生成："$'\r\n'
expected+="OLL${nn}----------==========----------==========----------"
expected+="出现次数：1，平均成绩：${t}，最快成绩：${t}"$'\r\n'
expected+="所有OLL总平均为：${t}"$'\r\n'"所有PLL总平均为：0.00"
report=""
for _ in $(seq 1 100); do
  report=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ "$report" = "$expected" ] && break
  sleep 0.1
done
[ "$report" = "$expected" ] || fail "report after the load:
$report
expected:
$expected"

click_control "$stats" StatisticsWindow 按钮退出     # 退出统计
wait_gone "成绩统计"
click_control "$win" MainWindow 按钮退出   # 退出程序
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "second run: exit code $EXIT_CODE"
# Written back from the controls: unchanged only if every option came back.
cmp -s "$APP/OP.ini" "$WORK/OP.ini.first" || fail "OP.ini changed in the second run"
echo "ok"
