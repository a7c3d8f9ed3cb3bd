// The history of one case as figures: its times in order, the running
// averages of 5 and of 12 as cubers count them (the single best and the
// single worst of each window dropped), the best so far, and the thinning of
// a long series to what a chart's pixel columns can show.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/chart.h"

namespace velquist {

// The entries of a record as the tiles read them: the same pieces, the same
// conversion (a piece without a number is 0), oldest first.
std::vector<int32_t> RecordEntries(std::string_view record);

// Entry i is the average of times[i .. i + window - 1] with one best and one
// worst time dropped, in milliseconds (not rounded). Empty when there are
// fewer than `window` times; `window` is at least 3.
std::vector<double> RunningAverages(const std::vector<int32_t>& times,
                                    int window);

// The average of the last `window` times, in whole hundredths of a second
// truncated toward zero like every other shown figure; none with fewer times.
std::optional<int32_t> LatestAverage(const std::vector<int32_t>& times,
                                     int window);

// Entry i is the smallest of times[0 .. i].
std::vector<int32_t> BestSoFar(const std::vector<int32_t>& times);

// The times a chart's value axis is fitted to: all of them but slips far
// above the rest and mis-taps far below it, so that one 60 s slip or one
// 0.05 s double tap does not squeeze every other time into a corner of the
// chart. With five times or more, a slip is a time above both
// Q3 + 3 × (Q3 - Q1) and twice the median (quartiles by linear
// interpolation), and a mis-tap a time under a third of a positive median;
// `low` and `high` are the smallest and the largest of the other times.
struct BulkRange {
  int32_t low = 0;
  int32_t high = 0;
  int32_t cut_above = 0;     // the times above this are slips
  double mis_tap_below = 0;  // the times below this are mis-taps
  bool IsSlip(int32_t t) const { return t > cut_above; }
  bool IsMisTap(int32_t t) const { return t < mis_tap_below; }
};
BulkRange FitBulk(const std::vector<int32_t>& times);

// Thins points (ascending x) for a plot `columns` pixels wide spanning
// [x_min, x_max]: of the points that fall into each column it keeps the
// first, the lowest, the highest and the last, in x order and each once. A
// line or dots drawn through what is kept cover the same pixels as through
// all points, with at most four points per column whatever the length.
// Series that already have no more points than columns are kept whole.
std::vector<ChartPoint> ThinToColumns(const std::vector<ChartPoint>& points,
                                      double x_min, double x_max, int columns);

}  // namespace velquist
