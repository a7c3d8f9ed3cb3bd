#include "results/trend_chart.h"

#include <algorithm>

#include "results/score_book.h"

namespace velquist {

namespace {

std::vector<ChartPoint> Points(const std::vector<double>& ms, int first_x) {
  std::vector<ChartPoint> out(ms.size());
  for (size_t i = 0; i < ms.size(); ++i)
    out[i] = {static_cast<double>(first_x + static_cast<int64_t>(i)),
              ms[i] / 1000.0};
  return out;
}

std::vector<ChartPoint> Points(const std::vector<int32_t>& ms) {
  std::vector<ChartPoint> out(ms.size());
  for (size_t i = 0; i < ms.size(); ++i)
    out[i] = {static_cast<double>(i + 1), ms[i] / 1000.0};
  return out;
}

// A step line needs only its steps: the attempts that set a new best, and
// the last attempt, where the line ends.
std::vector<ChartPoint> Steps(const std::vector<int32_t>& best) {
  std::vector<ChartPoint> out;
  for (size_t i = 0; i < best.size(); ++i)
    if (i == 0 || best[i] != best[i - 1] || i + 1 == best.size())
      out.push_back({static_cast<double>(i + 1), best[i] / 1000.0});
  return out;
}

Text AttemptText(int64_t index) {
  return Gbk("第") + IntToText(static_cast<int32_t>(index + 1)) + Gbk("次");
}

// The times `off` picks, by attempt, under a heading; empty when none.
template <typename Off>
Text TipPart(const std::vector<int32_t>& times, const char* heading, Off off) {
  constexpr size_t kListed = 10;
  size_t found = 0;
  Text tip;
  for (size_t i = 0; i < times.size(); ++i) {
    if (!off(times[i])) continue;
    if (++found <= kListed)
      tip += Gbk("\n") + AttemptText(static_cast<int64_t>(i)) + Gbk("：") +
             TimeText(times[i]) + Gbk("秒");
  }
  if (found == 0) return Text();
  if (found > kListed)
    tip += Gbk("\n……共") + IntToText(static_cast<int32_t>(found)) + Gbk("个");
  return Gbk(heading) + tip;
}

}  // namespace

TrendSeries MakeTrendSeries(const Text& record) {
  TrendSeries s;
  s.times = RecordEntries(record);
  s.ao5 = RunningAverages(s.times, 5);
  s.ao12 = RunningAverages(s.times, 12);
  s.best = BestSoFar(s.times);
  s.bulk = FitBulk(s.times);
  return s;
}

ChartData TrendChart(const TrendSeries& s, int columns) {
  ChartData d;
  d.x_title = Gbk("序号（第几次成绩）");
  d.y_title = Gbk("成绩（秒）");
  const int64_t count = static_cast<int64_t>(s.times.size());
  if (count == 0) {
    d.message = Gbk("这个Case还没有成绩，练习并接受成绩后这里会画出走势。");
    return d;
  }
  // A little room either side, so the first and last times keep off the
  // axes.
  const double pad = std::max(0.5, count * 0.01);
  d.x_min = 1 - pad;
  d.x_max = count + pad;
  // Fitted to the bulk of the times: the slips above it and the mis-taps
  // below it are marked on the edges and listed in the chart's tip.
  const BulkRange& bulk = s.bulk;
  const double span =
      std::max(100.0, static_cast<double>(bulk.high) - bulk.low);
  // Every mis-tap lies below y_min, and no other time does.
  double low_edge = bulk.low - span * 0.04;
  if (bulk.IsMisTap(*std::min_element(s.times.begin(), s.times.end())))
    low_edge = std::max(low_edge, bulk.mis_tap_below);
  d.y_min = std::max(0.0, low_edge) / 1000.0;
  d.y_max = (bulk.high + span * 0.04) / 1000.0;
  auto add = [&](const char* name, SeriesStyle style, Colour colour,
                 std::vector<ChartPoint> points) {
    d.series.push_back({Gbk(name), style, colour,
                        ThinToColumns(points, d.x_min, d.x_max, columns)});
  };
  add("单次", SeriesStyle::kDots, colours::kTrendSingle, Points(s.times));
  add("ao5", SeriesStyle::kLine, colours::kTrendAo5, Points(s.ao5, 5));
  add("ao12", SeriesStyle::kLine, colours::kTrendAo12, Points(s.ao12, 12));
  add("最快", SeriesStyle::kSteps, colours::kTrendBest, Steps(s.best));
  return d;
}

Text TrendTip(const TrendSeries& s) {
  const BulkRange& bulk = s.bulk;
  const Text slips = TipPart(s.times, "远慢于其余成绩、画在图顶边▲处的成绩：",
                             [&bulk](int32_t t) { return bulk.IsSlip(t); });
  const Text mis_taps =
      TipPart(s.times, "远快于其余成绩（多半是误触）、画在图底边▼处的成绩：",
              [&bulk](int32_t t) { return bulk.IsMisTap(t); });
  if (slips.empty() || mis_taps.empty()) return slips + mis_taps;
  return slips + Gbk("\n") + mis_taps;
}

Text TrendRowText(const TrendSeries& s, int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(s.times.size())) return Text();
  const int32_t t = s.times[index];
  Text row = AttemptText(index) + Gbk("  ") + TimeText(t) + Gbk("秒");
  if (s.bulk.IsMisTap(t)) row += Gbk("  ▼误触");
  if (s.bulk.IsSlip(t)) row += Gbk("  ▲");
  return row;
}

}  // namespace velquist
