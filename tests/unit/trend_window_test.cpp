#include "results/trend_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.h"
#include "results/trend.h"

namespace velquist {
namespace {

using testing::ProgramTest;
class TrendWindowTest : public ProgramTest {
 protected:
  TrendWindowTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
  }
  Text& Record(CaseSet set, int number) {
    return p().score_book.Record(set, number);
  }
  // Opens the window from the menu; it stays open.
  WindowId Open() {
    tk_.Click(Main(names::kMenuTrend));
    return tk_.LastWindow("TrendWindow");
  }
  ControlId In(WindowId w, const std::string& name) {
    return tk_.Find(w, name);
  }
  const ChartSeries* Series(WindowId w, const char* name) {
    for (const ChartSeries& s : tk_.Chart(In(w, names::kTrendChart)).series)
      if (s.name == Gbk(name)) return &s;
    return nullptr;
  }
  // A time accepted on the main window as the user accepts it.
  void Accept(CaseSet set, int number, int32_t ms) {
    p().attempt.current_case = {set, number};
    p().attempt.drew_case = true;
    p().attempt.pending_result = ms;
    tk_.SetEnabled(Main(names::kStart), false);
    tk_.SetEnabled(Main(names::kAccept), true);
    tk_.Click(Main(names::kAccept));
  }
};

TEST_F(TrendWindowTest, OpensBesideTheMainWindowWithEveryCaseToChoose) {
  const WindowId w = Open();
  ASSERT_NE(w, kNoWindow);
  EXPECT_TRUE(tk_.IsAlive(w));
  EXPECT_EQ(p().trend_window, w);
  EXPECT_EQ(tk_.GetClientSize(w), std::make_pair(800, 480));
  EXPECT_EQ(TrendWindowDef().title, Gbk("成绩走势"));
  const ControlId chooser = In(w, names::kTrendCase);
  ASSERT_EQ(tk_.ListCount(chooser), kCaseCount);
  EXPECT_EQ(tk_.ListItem(chooser, 0), Gbk("OLL 01 点型"));
  EXPECT_EQ(tk_.ListItem(chooser, 56), Gbk("OLL 57 角块已对"));
  EXPECT_EQ(tk_.ListItem(chooser, 57), Gbk("PLL 01 Aa"));
  EXPECT_EQ(tk_.ListItem(chooser, 77), Gbk("PLL 21 Z"));
  EXPECT_EQ(tk_.Focus(), chooser);
  // An empty book: the first case, and a chart that says why it is empty.
  EXPECT_EQ(tk_.ListSelected(chooser), 0);
  EXPECT_FALSE(tk_.Chart(In(w, names::kTrendChart)).message.empty());
  // The main window still takes input: practice goes on meanwhile.
  tk_.Click(Main(names::kRadioPll));
  EXPECT_EQ(tk_.GetPage(Main(names::kPages)), 1);
  // Chosen again, the open window comes forward; no second one.
  tk_.active_window = kNoWindow;
  tk_.Click(Main(names::kMenuTrend));
  EXPECT_EQ(tk_.LastWindow("TrendWindow"), w);
  EXPECT_EQ(tk_.active_window, w);
}

TEST_F(TrendWindowTest, StartsOnTheCaseDrawnLastElseTheFirstWithTimes) {
  Record(CaseSet::kOll, 30) = "5000";
  Record(CaseSet::kPll, 2) = "6000";
  WindowId w = Open();
  EXPECT_EQ(tk_.ListSelected(In(w, names::kTrendCase)), 29);
  tk_.Click(In(w, names::kTrendClose));
  EXPECT_FALSE(tk_.IsAlive(w));
  EXPECT_EQ(p().trend_window, kNoWindow);
  // A drawn case wins even without times of its own.
  p().attempt.current_case = {CaseSet::kPll, 5};
  w = Open();
  EXPECT_EQ(tk_.ListSelected(In(w, names::kTrendCase)), 57 + 4);
  EXPECT_EQ(tk_.GetText(In(w, names::kTrendFigures)).substr(0, 9),
            Gbk("PLL 05 Ga"));
}

TEST_F(TrendWindowTest, ChartShowsTimesAveragesAndBestOfTheChosenCase) {
  Record(CaseSet::kOll, 7) = "10000,12000,9000,11000,15000,8000,12500";
  const WindowId w = Open();
  const ChartData& chart = tk_.Chart(In(w, names::kTrendChart));
  EXPECT_TRUE(chart.message.empty());
  EXPECT_EQ(chart.y_title, Gbk("成绩（秒）"));
  ASSERT_NE(Series(w, "单次"), nullptr);
  EXPECT_EQ(Series(w, "单次")->style, SeriesStyle::kDots);
  EXPECT_EQ(Series(w, "单次")->points.size(), 7u);
  EXPECT_EQ(Series(w, "单次")->points[2], (ChartPoint{3, 9.0}));
  // Each average sits at the attempt that completes its window.
  ASSERT_NE(Series(w, "ao5"), nullptr);
  EXPECT_EQ(Series(w, "ao5")->points.size(), 3u);
  EXPECT_EQ(Series(w, "ao5")->points[0], (ChartPoint{5, 11.0}));
  ASSERT_NE(Series(w, "ao12"), nullptr);
  EXPECT_TRUE(Series(w, "ao12")->points.empty());
  ASSERT_NE(Series(w, "最快"), nullptr);
  EXPECT_EQ(Series(w, "最快")->style, SeriesStyle::kSteps);
  // Only the new bests and the end of the line.
  EXPECT_EQ(Series(w, "最快")->points,
            (std::vector<ChartPoint>{{1, 10.0}, {3, 9.0}, {6, 8.0}, {7, 8.0}}));
  // Every time lies inside the value range, the first and last attempt
  // inside the attempt range.
  EXPECT_LT(chart.y_min, 8.0);
  EXPECT_GT(chart.y_max, 15.0);
  EXPECT_LT(chart.x_min, 1.0);
  EXPECT_GT(chart.x_max, 7.0);

  // Another case from the chooser.
  Record(CaseSet::kPll, 21) = "2000";
  tk_.Choose(In(w, names::kTrendCase), 77);
  EXPECT_EQ(Series(w, "单次")->points, (std::vector<ChartPoint>{{1, 2.0}}));
  EXPECT_EQ(tk_.GetText(In(w, names::kTrendFigures)).substr(0, 8), "PLL 21 Z");
}

TEST_F(TrendWindowTest, FollowsAcceptsLoadsAndResets) {
  Record(CaseSet::kOll, 7) = "10000,12000,9000,11000";
  const WindowId w = Open();
  const ControlId chart = In(w, names::kTrendChart);
  const ControlId figures = In(w, names::kTrendFigures);
  EXPECT_TRUE(Series(w, "ao5")->points.empty());

  // A fifth time for the shown case: now there is an ao5.
  Accept(CaseSet::kOll, 7, 15000);
  EXPECT_EQ(Series(w, "单次")->points.size(), 5u);
  EXPECT_EQ(Series(w, "ao5")->points, (std::vector<ChartPoint>{{5, 11.0}}));
  EXPECT_NE(tk_.GetText(figures).find(Gbk("最近ao5：11.00")), Text::npos);

  // A time for another case leaves the chart alone.
  const int updates = tk_.ChartUpdates(chart);
  Accept(CaseSet::kOll, 8, 4000);
  EXPECT_EQ(tk_.ChartUpdates(chart), updates);
  EXPECT_EQ(Series(w, "单次")->points.size(), 5u);

  // A reset empties it.
  tk_.answers.push_back(Answer::kYes);
  tk_.Click(Main(names::kReset));
  EXPECT_FALSE(tk_.Chart(chart).message.empty());
  EXPECT_NE(tk_.GetText(figures).find(Gbk("出现次数：0")), Text::npos);

  // Closed, it hears nothing more and nothing breaks.
  tk_.Click(In(w, names::kTrendClose));
  Accept(CaseSet::kOll, 7, 9000);
  EXPECT_EQ(Record(CaseSet::kOll, 7), "9000");
}

TEST_F(TrendWindowTest, ClosesWithTheMainWindow) {
  const WindowId w = Open();
  tk_.Click(Main(names::kExit));
  EXPECT_FALSE(tk_.IsAlive(p().main_window));
  EXPECT_FALSE(tk_.IsAlive(w));
}

TEST_F(TrendWindowTest, ChartFollowsTheWindowSize) {
  const WindowId w = Open();
  const ControlId chart = In(w, names::kTrendChart);
  EXPECT_EQ(tk_.GetRect(chart), (Rect{8, 40, 608, 432}));
  EXPECT_EQ(tk_.GetRect(In(w, names::kTrendFigures)).left, 624);
  EXPECT_EQ(tk_.GetRect(In(w, names::kTrendClose)), (Rect{704, 448, 88, 24}));
  tk_.ResizeClient(w, 1280, 900);
  EXPECT_EQ(tk_.GetRect(chart), (Rect{8, 40, 1088, 852}));
  EXPECT_EQ(tk_.GetRect(In(w, names::kTrendFigures)).left, 1104);
  EXPECT_EQ(tk_.GetRect(In(w, names::kTrendClose)), (Rect{1184, 868, 88, 24}));
  tk_.ResizeClient(w, 100, 20);
  EXPECT_EQ(tk_.GetRect(chart).width, 0);
  EXPECT_EQ(tk_.GetRect(chart).height, 0);
}

// A long history reaches the chart thinned to its pixel columns, with each
// column's fastest and slowest time kept.
TEST_F(TrendWindowTest, LongHistoryIsThinnedToThePlotColumns) {
  Text record;
  int32_t fastest = 1 << 30, slowest = 0;
  for (int i = 0; i < 100000; ++i) {
    const int32_t ms = 4000 + (i * 7919) % 9000;
    fastest = std::min(fastest, ms);
    slowest = std::max(slowest, ms);
    record += (i ? "," : "") + std::to_string(ms);
  }
  Record(CaseSet::kOll, 1) = record;
  const WindowId w = Open();
  const Rect r = tk_.GetRect(In(w, names::kTrendChart));
  const size_t columns = ChartPlotArea(r.width, r.height).width;
  for (const ChartSeries& s : tk_.Chart(In(w, names::kTrendChart)).series) {
    SCOPED_TRACE(GbkToUtf8(s.name));
    if (s.style != SeriesStyle::kSteps) {
      EXPECT_GT(s.points.size(), columns / 2);
    }
    EXPECT_LE(s.points.size(), 4 * columns);
  }
  const ChartSeries* singles = Series(w, "单次");
  auto by_y = [](const ChartPoint& a, const ChartPoint& b) {
    return a.y < b.y;
  };
  EXPECT_EQ(
      std::min_element(singles->points.begin(), singles->points.end(), by_y)->y,
      fastest / 1000.0);
  EXPECT_EQ(
      std::max_element(singles->points.begin(), singles->points.end(), by_y)->y,
      slowest / 1000.0);
  EXPECT_EQ(singles->points.back().x, 100000);
}

}  // namespace
}  // namespace velquist
