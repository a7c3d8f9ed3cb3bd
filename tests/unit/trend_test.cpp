#include "results/trend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "results/score_book.h"
#include "results/trend_window.h"

namespace velquist {
namespace {

TEST(RecordEntriesTest, ReadsTheRecordAsTheTilesDo) {
  const std::pair<const char*, std::vector<int32_t>> cases[] = {
      {"", {}},
      {"12345,6789", {12345, 6789}},
      {"1000,,2000", {1000, 0, 2000}},
      {"1000,2000,", {1000, 2000}},
      {",", {0}},
      {"abc", {0}},
      {" 42x,-7", {42, -7}},
      {"1234567890123", {TextToInt("1234567890123")}},
  };
  for (const auto& [record, entries] : cases) {
    SCOPED_TRACE(record);
    EXPECT_EQ(RecordEntries(record), entries);
    // Count and best agree with the tile's own reading.
    const RecordTotals t = ScanRecord(record);
    EXPECT_EQ(static_cast<int64_t>(entries.size()), t.count);
    if (!entries.empty()) {
      EXPECT_EQ(*std::min_element(entries.begin(), entries.end()), t.min);
    }
  }
}

// Worked out by hand: each average drops one best and one worst time of its
// window and averages the rest.
TEST(RunningAveragesTest, DropTheSingleBestAndWorstOfEachWindow) {
  struct Case {
    const char* what;
    std::vector<int32_t> times;
    std::vector<double> ao5;
    std::optional<int32_t> latest_ao5;  // hundredths
  };
  const Case cases[] = {
      {"none of the first four", {10000, 12000, 9000, 11000}, {}, {}},
      {"none at all", {}, {}, {}},
      // 9000 and 15000 dropped: 33000 / 3; then 8000 and 15000 twice.
      {"three windows",
       {10000, 12000, 9000, 11000, 15000, 8000, 12500},
       {11000, 32000 / 3.0, 32500 / 3.0},
       1083},
      {"equal times: only one of each dropped",
       {5000, 5000, 5000, 5000, 5000},
       {5000},
       500},
      {"ties at both ends", {4000, 6000, 4000, 6000, 5000}, {5000}, 500},
      // 1239.67 ms shows as 1.23, never rounded up.
      {"truncated for display",
       {1239, 1240, 1000, 1240, 2000},
       {3719 / 3.0},
       123},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<double> ao5 = RunningAverages(c.times, 5);
    ASSERT_EQ(ao5.size(), c.ao5.size());
    for (size_t i = 0; i < ao5.size(); ++i) EXPECT_DOUBLE_EQ(ao5[i], c.ao5[i]);
    EXPECT_EQ(LatestAverage(c.times, 5), c.latest_ao5);
  }
}

TEST(RunningAveragesTest, AverageOfTwelve) {
  // Seconds: the sum is 127; 7 and 20 dropped leave 100 over ten times.
  std::vector<int32_t> times;
  for (int s : {10, 11, 9, 12, 8, 20, 10, 10, 11, 9, 10, 7})
    times.push_back(s * 1000);
  std::vector<int32_t> eleven(times.begin(), times.end() - 1);
  EXPECT_TRUE(RunningAverages(eleven, 12).empty());
  EXPECT_EQ(LatestAverage(eleven, 12), std::nullopt);
  EXPECT_EQ(RunningAverages(times, 12), std::vector<double>{10000});
  EXPECT_EQ(LatestAverage(times, 12), 1000);
  // One more, 30 s: the window moves on, 7 and 30 dropped, 110 over ten.
  times.push_back(30000);
  EXPECT_EQ(RunningAverages(times, 12), (std::vector<double>{10000, 11000}));
  EXPECT_EQ(LatestAverage(times, 12), 1100);
}

// The sliding window against a fresh trim of every window, on long runs
// with repeats, falls and rises, so that an extreme leaves the window in
// every way it can.
TEST(RunningAveragesTest, SlidingWindowMatchesAFreshTrim) {
  uint32_t state = 30;
  std::vector<int32_t> times;
  for (int i = 0; i < 3000; ++i) {
    state = state * 1103515245u + 12345u;
    const int32_t pick = static_cast<int32_t>((state >> 16) % 7);
    times.push_back(i % 500 < 250 ? 1000 + pick * 100 : 9000 - i % 250 * 20);
  }
  for (int window : {3, 5, 12}) {
    const std::vector<double> got = RunningAverages(times, window);
    ASSERT_EQ(got.size(), times.size() - window + 1);
    for (size_t i = 0; i < got.size(); ++i) {
      std::vector<int32_t> w(times.begin() + i, times.begin() + i + window);
      std::sort(w.begin(), w.end());
      int64_t sum = 0;
      for (size_t k = 1; k + 1 < w.size(); ++k) sum += w[k];
      ASSERT_EQ(got[i], static_cast<double>(sum) / (window - 2))
          << "window " << window << " at " << i;
    }
  }
}

TEST(BestSoFarTest, NeverRises) {
  EXPECT_EQ(BestSoFar({5000, 3000, 4000, 2000, 6000}),
            (std::vector<int32_t>{5000, 3000, 3000, 2000, 2000}));
  EXPECT_TRUE(BestSoFar({}).empty());
}

// Which column of a plot `columns` wide over [x_min, x_max] a point is in.
int ColumnOf(double x, double x_min, double x_max, int columns) {
  return std::clamp(static_cast<int>((x - x_min) / (x_max - x_min) * columns),
                    0, columns - 1);
}

TEST(ThinToColumnsTest, KeepsEachColumnsFirstLowestHighestAndLast) {
  std::mt19937 random(15);
  std::uniform_int_distribution<int> ms(3000, 20000);
  for (int count : {1000, 100000}) {
    for (int columns : {1, 7, 613}) {
      SCOPED_TRACE(std::to_string(count) + " points, " +
                   std::to_string(columns) + " columns");
      std::vector<ChartPoint> points;
      for (int i = 1; i <= count; ++i)
        points.push_back({1.0 * i, ms(random) / 1000.0});
      const double x_min = 0.5, x_max = count + 0.5;
      const std::vector<ChartPoint> kept =
          ThinToColumns(points, x_min, x_max, columns);
      EXPECT_LE(kept.size(), 4u * columns);
      // What each column holds, before and after.
      struct Column {
        std::vector<ChartPoint> points;
      };
      std::map<int, Column> all, thin;
      for (const ChartPoint& pt : points)
        all[ColumnOf(pt.x, x_min, x_max, columns)].points.push_back(pt);
      for (const ChartPoint& pt : kept)
        thin[ColumnOf(pt.x, x_min, x_max, columns)].points.push_back(pt);
      ASSERT_EQ(all.size(), thin.size());
      for (const auto& [column, a] : all) {
        const auto& t = thin[column].points;
        auto by_y = [](const ChartPoint& l, const ChartPoint& r) {
          return l.y < r.y;
        };
        EXPECT_EQ(std::min_element(t.begin(), t.end(), by_y)->y,
                  std::min_element(a.points.begin(), a.points.end(), by_y)->y);
        EXPECT_EQ(std::max_element(t.begin(), t.end(), by_y)->y,
                  std::max_element(a.points.begin(), a.points.end(), by_y)->y);
        EXPECT_EQ(t.front(), a.points.front());
        EXPECT_EQ(t.back(), a.points.back());
      }
      // Kept points are real points, in order, none twice.
      EXPECT_TRUE(std::is_sorted(
          kept.begin(), kept.end(),
          [](const ChartPoint& l, const ChartPoint& r) { return l.x < r.x; }));
      EXPECT_EQ(std::adjacent_find(kept.begin(), kept.end()), kept.end());
    }
  }
}

TEST(ThinToColumnsTest, FewPointsStayAsTheyAre) {
  const std::vector<ChartPoint> points = {{1, 5}, {2, 4}, {3, 6}};
  EXPECT_EQ(ThinToColumns(points, 0.5, 3.5, 3), points);
  EXPECT_EQ(ThinToColumns(points, 0.5, 3.5, 500), points);
  EXPECT_EQ(ThinToColumns(points, 0.5, 3.5, 0), points);
}

TEST(TrendFiguresTest, FiguresBesideTheChart) {
  EXPECT_EQ(
      TrendFiguresText(CaseSet::kOll, 27, ""),
      Gbk("OLL 27 小鱼\r\n\r\n出现次数：0\r\n平均成绩：0.00\r\n最快成绩：0.00"
          "\r\n\r\n最近ao5：暂无\r\n最近ao12：暂无\r\n最快ao5：暂无\r\n"
          "最快ao12：暂无"));
  // Average and best as the tile shows them; of the three ao5 (11.00,
  // 10.66..., 10.83...) the second is the best and the third the latest.
  EXPECT_EQ(TrendFiguresText(CaseSet::kPll, 21,
                             "10000,12000,9000,11000,15000,8000,12500"),
            Gbk("PLL Z\r\n\r\n出现次数：7\r\n平均成绩：11.07\r\n最快成绩：8.00"
                "\r\n\r\n最近ao5：10.83\r\n最近ao12：暂无\r\n最快ao5：10.66\r\n"
                "最快ao12：暂无"));
}

// The value axis fits the bulk: a slip far above the rest (here 60 s among
// 5 s times) is left above it, a mis-tap under a third of the median below
// it; a trend, a spread or a few times are not.
TEST(FitBulkTest, LeavesOnlyFarSlipsAboveAndMisTapsBelow) {
  struct Case {
    std::vector<int32_t> times;
    int32_t low, high;
    bool cut;
    std::vector<int32_t> mis_taps = {};
  };
  const Case cases[] = {
      {{}, 0, 0, false},
      {{5000}, 5000, 5000, false},
      {{5000, 60000}, 5000, 60000, false},  // too few to call a slip
      {{5000, 5100, 4900, 60000, 5200, 5050}, 4900, 5200, true},
      {{5000, 5000, 5000, 5000, 5000, 9000}, 5000, 9000, false},  // < 2x
      {{20000, 15000, 12000, 9000, 7000, 6000, 5500, 5000},
       5000,
       20000,
       false},  // getting faster: the early times are no slips
      {{5000, 5200, 5100, 12000, 61000, 4800, 5300, 5150}, 4800, 12000, true},
      // Median 1500: 499 is under a third of it, 500 is not.
      {{1500, 1500, 50, 1500, 499, 1500, 500}, 500, 1500, false, {50, 499}},
      {{50, 1400, 1500, 1600}, 50, 1600, false},  // too few to tell
      {{1000, 50, 60000, 1100, 1050, 990}, 990, 1100, true, {50}},
      {{0, 0, 0, 0, 0}, 0, 0, false},  // no positive median
      {{-900, 5, -900, -900, 1}, -900, 5, false},
  };
  for (const Case& c : cases) {
    const BulkRange r = FitBulk(c.times);
    EXPECT_EQ(r.low, c.low);
    EXPECT_EQ(r.high, c.high);
    std::vector<int32_t> mis_taps;
    for (int32_t t : c.times) {
      EXPECT_EQ(r.IsSlip(t), c.cut && t > r.high);
      if (r.IsMisTap(t)) mis_taps.push_back(t);
    }
    EXPECT_EQ(mis_taps, c.mis_taps);
  }
}

}  // namespace
}  // namespace velquist
