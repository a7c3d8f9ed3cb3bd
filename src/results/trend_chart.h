// One case's times as the trend window shows them: the chart's series, the
// tip that lists the times off its value axis, and the lines of the list of
// times.
#pragma once

#include <cstdint>
#include <vector>

#include "core/text.h"
#include "results/trend.h"
#include "toolkit/chart.h"

namespace velquist {

// A case's times and what the chart draws of them.
struct TrendSeries {
  std::vector<int32_t> times;
  std::vector<double> ao5, ao12;
  std::vector<int32_t> best;
  BulkRange bulk;
};
TrendSeries MakeTrendSeries(const Text& record);

// The chart of the series, thinned to the `columns` pixel columns of its
// plot; the message of an empty case when there are no times.
ChartData TrendChart(const TrendSeries& s, int columns);
// The chart's tip: the slips above its value axis and the mis-taps below
// it, by attempt; empty when there are none.
Text TrendTip(const TrendSeries& s);

// Line `index` (from 0) of the list of times: "第12次  1.43秒", with a mark
// after a mis-tap or a slip.
Text TrendRowText(const TrendSeries& s, int64_t index);

}  // namespace velquist
