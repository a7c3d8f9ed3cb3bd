# The mis-tap book of the end-to-end tests of both systems.
#   python3 mis_tap_book.py FILE [slips]   writes a score file (78 CR LF
#     lines) whose OLL 27 holds 200 times on a learning curve, the 12th of
#     them a 0.05 s mis-tap; with "slips", four slips of 33-50 s too.
#   python3 mis_tap_book.py --figures RECORD   prints a record's count,
#     average and best as the report (and the tile) write them.
import random
import sys

if sys.argv[1] == "--figures":
    t = [int(x) for x in sys.argv[2].split(",")]
    average = sum(t) // len(t)
    print("出现次数：%d，平均成绩：%d.%02d，最快成绩：%d.%02d" % (
        len(t), average // 1000, average // 10 % 100,
        min(t) // 1000, min(t) // 10 % 100))
    sys.exit(0)

random.seed(30)
times = [max(900, int(random.gauss(2600 - 8 * i, 150))) for i in range(200)]
times[11] = 50
if "slips" in sys.argv[2:]:
    for i in (40, 90, 150, 170):
        times[i] = 33000 + i * 100
lines = [""] * 78
lines[26] = ",".join(map(str, times))
open(sys.argv[1], "w", newline="").write("".join(l + "\r\n" for l in lines))
