#!/usr/bin/env bash
# A loaded history shown in the trend window (screenshot checked for the
# chart's colours; kept in $VELQUIST_SCREENSHOTS when that is set), then the
# score book exported through the real save dialog and read back with
# Python's csv module against the history file.
source "$(dirname "$0")/lib.sh"
command -v python3 >/dev/null || fail "python3 is missing (scripts/deps installs it)"
command -v import >/dev/null || fail "import is missing (scripts/deps installs imagemagick)"

# A practised case: 400 times getting faster with the odd slip, one short
# case and one PLL.
python3 - "$APP/progress.txt" <<'PY'
import random, sys
random.seed(15)
def times(n, start, end, spread):
    out = []
    for i in range(n):
        t = random.gauss(start + (end - start) * (i / max(1, n - 1)) ** 0.6, spread)
        if random.random() < 0.03:
            t += random.uniform(2000, 6000)
        out.append(max(1500, int(t)))
    return ",".join(map(str, out))
lines = [""] * 78
lines[26] = times(400, 9800, 5200, 700)   # OLL 27
lines[44] = times(3, 4000, 3500, 200)     # OLL 45
lines[77] = times(60, 8000, 6000, 500)    # PLL 21
open(sys.argv[1], "w", newline="").write("".join(l + "\r\n" for l in lines))
PY

write_quick_settings "$APP"    # the OLL tiles on view
start_app
win=$(wait_window "$MAIN_TITLE")
main_keys "$win" ctrl+l
load=$(wait_window "读入成绩")
click_control "$load" LoadWindow 列表框文件 32 8        # the only *.txt file
click_control "$load" LoadWindow 按钮确定       # 确定
wait_gone "读入成绩"

# 训练 > 成绩走势图: opens on the first OLL case with times, OLL 27.
main_keys "$win" alt+t
sleep 0.3
xdotool key g
trend=$(wait_window "成绩走势")
sleep 1
shot="$WORK/trend.png"
import -window "$trend" "$shot" || fail "no screenshot"
if [ -n "${VELQUIST_SCREENSHOTS:-}" ]; then
  mkdir -p "$VELQUIST_SCREENSHOTS"
  cp "$shot" "$VELQUIST_SCREENSHOTS/trend_chart.png"
fi
import -window "$trend" -depth 8 "ppm:$WORK/trend.ppm"
python3 - "$WORK/trend.ppm" <<'PY' || fail "the chart is not drawn as it should be"
import sys
data = open(sys.argv[1], "rb").read()
# Binary PPM: P6, width, height, maxval, then RGB bytes.
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace():
        pos += 1
    start = pos
    while not data[pos:pos + 1].isspace():
        pos += 1
    fields.append(data[start:pos])
width, height = int(fields[1]), int(fields[2])
pixels = data[pos + 1:]
def near(rgb):
    count = 0
    for i in range(0, width * height * 3, 3):
        if sum(abs(pixels[i + k] - rgb[k]) for k in range(3)) < 40:
            count += 1
    return count
checks = {"single times": (152, 168, 184), "ao5": (31, 119, 180),
          "ao12": (255, 127, 14), "best": (214, 39, 40)}
ok = True
# Opened beside the main window: narrowed, on a screen too small for both.
if height != 520 or not 560 <= width <= 800:
    print("window size", width, height); ok = False
for name, rgb in checks.items():
    n = near(rgb)
    print(name, n, file=sys.stderr)
    if n < 300:
        print(name, "has only", n, "pixels"); ok = False
sys.exit(0 if ok else 1)
PY
click_control "$trend" TrendWindow 按钮关闭走势     # 关闭: it lies over the main window
wait_gone "成绩走势"

# 文件 > 导出为CSV, into a file typed in the dialog without its extension.
main_keys "$win" alt+f
sleep 0.3
xdotool key e
dialog=$(wait_window "导出为CSV")
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
sleep 0.3
replace_text "$WORK/export"
xdotool key Return
press_enter_in "$(wait_window "信息")"
csv="$WORK/export.csv"
[ -f "$csv" ] || fail "export.csv was not written"
[ "$(head -c 3 "$csv" | od -An -tx1 | tr -d ' ')" = "efbbbf" ] || fail "no byte-order mark"

python3 - "$csv" "$APP/progress.txt" <<'PY' || fail "the CSV does not give the score book back"
import csv, sys
with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    rows = list(csv.reader(f))
assert rows[0] == ["项目", "编号", "名称", "序号", "成绩（秒）", "成绩（毫秒）"], rows[0]
records = [[] for _ in range(78)]
for project, number, name, ordinal, seconds, ms in rows[1:]:
    index = int(number) - 1 + (57 if project == "PLL" else 0)
    assert int(ordinal) == len(records[index]) + 1, (project, number, ordinal)
    t = int(ms)
    assert seconds == "%d.%02d" % (t // 1000, t % 1000 // 10), (seconds, ms)
    assert name, (project, number)
    records[index].append(ms)
book = open(sys.argv[2], newline="").read().split("\r\n")[:78]
got = [",".join(r) for r in records]
assert got == book, "records differ"
assert rows[1][:3] == ["OLL", "27", "OLL 27 小鱼"], rows[1]
assert [r for r in rows if r[0] == "PLL"][0][:3] == ["PLL", "21", "PLL Z"]
PY

click_control "$win" MainWindow 按钮退出   # 退出程序, which takes the trend window along
wait_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
echo "ok"
