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
    // A screen with room beside the main window: the window keeps its size.
    tk_.work_area = {0, 0, 4000, 3000};
    Start();
    // Most cases here are OLL cases: their page on view, and the keyboard
    // back with the practice.
    tk_.Click(Main(names::kRadioOll));
    tk_.SetFocus(Main(names::kStart));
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
  EXPECT_EQ(tk_.GetClientSize(w), std::make_pair(800, 520));
  EXPECT_EQ(TrendWindowDef().title, Gbk("成绩走势图"));
  const ControlId chooser = In(w, names::kTrendCase);
  ASSERT_EQ(tk_.ListCount(chooser), kCaseCount);
  EXPECT_EQ(tk_.ListItem(chooser, 0), Gbk("OLL 01 点型 (0)"));
  EXPECT_EQ(tk_.ListItem(chooser, 56), Gbk("OLL 57 角块已对 (0)"));
  EXPECT_EQ(tk_.ListItem(chooser, 57), Gbk("PLL Aa (0)"));
  EXPECT_EQ(tk_.ListItem(chooser, 77), Gbk("PLL Z (0)"));
  // The keyboard stays with the main window.
  EXPECT_EQ(tk_.Focus(), Main(names::kStart));
  EXPECT_NE(tk_.active_window, w);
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
  // Esc typed in it closes it the same way.
  w = Open();
  tk_.SetFocus(In(w, names::kTrendCase));
  tk_.PressKey(static_cast<int>(Key::kEscape));
  EXPECT_FALSE(tk_.IsAlive(w));
  EXPECT_EQ(p().trend_window, kNoWindow);
  tk_.ReleaseKey(static_cast<int>(Key::kEscape));
  // Of the set on view.
  tk_.Click(Main(names::kRadioPll));
  w = Open();
  EXPECT_EQ(tk_.ListSelected(In(w, names::kTrendCase)), 57 + 1);
  tk_.Click(In(w, names::kTrendClose));
  // A drawn case wins even without times of its own.
  p().attempt.current_case = {CaseSet::kPll, 5};
  w = Open();
  EXPECT_EQ(tk_.ListSelected(In(w, names::kTrendCase)), 57 + 4);
  EXPECT_EQ(tk_.GetText(In(w, names::kTrendFigures)).substr(0, 6),
            Gbk("PLL Ga"));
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
  EXPECT_EQ(tk_.GetText(In(w, names::kTrendFigures)).substr(0, 5), "PLL Z");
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

  // A time for another case brings that case on view, with its count.
  const ControlId chooser = In(w, names::kTrendCase);
  Accept(CaseSet::kOll, 8, 4000);
  EXPECT_EQ(tk_.ListSelected(chooser), 7);
  EXPECT_EQ(tk_.ListItem(chooser, 7), Gbk("OLL 08 小闪电型 (1)"));
  EXPECT_EQ(Series(w, "单次")->points, (std::vector<ChartPoint>{{1, 4.0}}));
  // Unless 跟随练习 is unticked: then the chart stays where the user put it.
  tk_.Choose(chooser, 6);
  tk_.Click(In(w, names::kTrendFollow));
  const int updates = tk_.ChartUpdates(chart);
  Accept(CaseSet::kOll, 8, 4100);
  EXPECT_EQ(tk_.ChartUpdates(chart), updates);
  EXPECT_EQ(tk_.ListSelected(chooser), 6);
  EXPECT_EQ(tk_.ListItem(chooser, 7), Gbk("OLL 08 小闪电型 (2)"));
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
  EXPECT_EQ(tk_.GetRect(chart), (Rect{8, 40, 592, 472}));
  EXPECT_EQ(tk_.GetRect(In(w, names::kTrendFigures)).left, 608);
  EXPECT_EQ(tk_.GetRect(In(w, names::kTrendTimes)), (Rect{608, 216, 184, 232}));
  EXPECT_EQ(tk_.GetRect(In(w, names::kTrendDelete)), (Rect{608, 456, 96, 24}));
  EXPECT_EQ(tk_.GetRect(In(w, names::kTrendClose)), (Rect{704, 488, 88, 24}));
  tk_.ResizeClient(w, 1280, 900);
  EXPECT_EQ(tk_.GetRect(chart), (Rect{8, 40, 1072, 852}));
  EXPECT_EQ(tk_.GetRect(In(w, names::kTrendFigures)).left, 1088);
  EXPECT_EQ(tk_.GetRect(In(w, names::kTrendTimes)),
            (Rect{1088, 216, 184, 612}));
  EXPECT_EQ(tk_.GetRect(In(w, names::kTrendDelete)), (Rect{1088, 836, 96, 24}));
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

// Right of the main window when the screen has room, else left of it, else
// against the right edge, narrowed to clear the timer column but not below
// a readable width.
TEST(TrendPlacementTest, BesideTheMainWindowOrOffTheTimer) {
  const Rect window{0, 0, 800, 480};
  struct Case {
    Rect main, area, want;
  };
  const Case cases[] = {
      // Wide screen: right of it, level with its top.
      {{100, 50, 848, 560}, {0, 0, 2560, 1440}, {948, 50, 800, 480}},
      // Room only on the left.
      {{1000, 50, 848, 560}, {0, 0, 1920, 1080}, {200, 50, 800, 480}},
      // 1280 wide, the main window centred: narrowed to clear the column.
      {{216, 242, 848, 560}, {0, 0, 1280, 1024}, {504, 242, 776, 480}},
      // Too small to clear it: the narrowest width, at the right edge.
      {{0, 0, 848, 560}, {0, 0, 800, 600}, {240, 0, 560, 480}},
      // A main window low on the screen: the trend stays on the screen.
      {{100, 700, 848, 560}, {0, 0, 2560, 1000}, {948, 520, 800, 480}},
  };
  for (const Case& c : cases) {
    const Rect timer{c.main.left, c.main.top, 288, 540};
    EXPECT_EQ(PlaceBeside(c.main, timer, c.area, window), c.want)
        << c.main.left << "," << c.area.width;
  }
}

TEST_F(TrendWindowTest, OpensBesideTheMainWindowOnTheScreen) {
  tk_.work_area = {0, 0, 2560, 1440};
  const Rect main = tk_.GetWindowRect(p().main_window);
  const WindowId w = Open();
  const Rect r = tk_.GetWindowRect(w);
  EXPECT_EQ(r.left, main.left + main.width);
  EXPECT_EQ(r.top, main.top);
}

// A book with a 0.05 s mis-tap among 1.4 s times: the list marks it, the
// chart puts it on its bottom edge and names it in the tip, and the keyboard
// alone selects and deletes it; undo brings it back to its place.
TEST_F(TrendWindowTest, MisTapIsMarkedAndDeletedByKeyboardAlone) {
  Record(CaseSet::kOll, 27) = "1500,1450,50,1400,1420,1380";
  p().unfiled_times = 0;
  const WindowId w = Open();
  const ControlId list = In(w, names::kTrendTimes);
  const ControlId chart = In(w, names::kTrendChart);
  ASSERT_EQ(tk_.ListCount(list), 6);
  EXPECT_EQ(tk_.ListItem(list, 0), Gbk("第1次  1.50秒"));
  EXPECT_EQ(tk_.ListItem(list, 2), Gbk("第3次  0.05秒  ▼误触"));
  EXPECT_EQ(tk_.ListItem(In(w, names::kTrendCase), 26), Gbk("OLL 27 小鱼 (6)"));
  // Below the value axis, which fits the others, and in the tip.
  EXPECT_GT(tk_.Chart(chart).y_min, 0.05);
  EXPECT_TRUE(ChartDotBelow(tk_.Chart(chart), {3, 0.05}));
  EXPECT_FALSE(ChartDotBelow(tk_.Chart(chart), {6, 1.38}));
  EXPECT_EQ(tk_.ToolTip(chart),
            Gbk("远快于其余成绩（多半是误触）、画在图底边▼处的成绩：\n第3次："
                "0.05秒"));
  EXPECT_FALSE(tk_.IsEnabled(In(w, names::kTrendDelete)));

  // Tab into the list, Down three times, Delete, Return for 是.
  tk_.SetFocus(list);
  for (int i = 0; i < 3; ++i) {
    tk_.PressKey(static_cast<int>(Key::kDown));
    tk_.ReleaseKey(static_cast<int>(Key::kDown));
  }
  EXPECT_EQ(tk_.ListSelected(list), 2);
  EXPECT_TRUE(tk_.Chart(chart).has_mark);
  EXPECT_EQ(tk_.Chart(chart).mark, (ChartPoint{3, 0.05}));
  EXPECT_TRUE(tk_.IsEnabled(In(w, names::kTrendDelete)));
  tk_.answers.push_back(Answer::kYes);
  tk_.PressKey(static_cast<int>(Key::kDelete));
  tk_.ReleaseKey(static_cast<int>(Key::kDelete));
  ASSERT_EQ(tk_.messages.size(), 1u);
  EXPECT_EQ(tk_.messages[0].text, Gbk("删除OLL 27 小鱼的第3次成绩0.05秒吗？"));
  EXPECT_EQ(tk_.messages[0].kind, MessageKind::kQuestion);
  EXPECT_EQ(Record(CaseSet::kOll, 27), "1500,1450,1400,1420,1380");
  EXPECT_EQ(tk_.GetText(p().tiles[CaseSet::kOll].labels[27]),
            Gbk("出现次数：5\r\n平均成绩：1.43\r\n最快成绩：1.38"));
  // The list and chart follow; the next time is selected.
  EXPECT_EQ(tk_.ListCount(list), 5);
  EXPECT_EQ(tk_.ListItem(list, 2), Gbk("第3次  1.40秒"));
  EXPECT_EQ(tk_.ListSelected(list), 2);
  EXPECT_EQ(tk_.Chart(chart).mark, (ChartPoint{3, 1.4}));
  EXPECT_TRUE(tk_.ToolTip(chart).empty());
  EXPECT_EQ(tk_.ListItem(In(w, names::kTrendCase), 26), Gbk("OLL 27 小鱼 (5)"));

  // 否 keeps it.
  tk_.answers.push_back(Answer::kNo);
  tk_.Click(In(w, names::kTrendDelete));
  EXPECT_EQ(Record(CaseSet::kOll, 27), "1500,1450,1400,1420,1380");

  tk_.Click(Main(names::kMenuUndo));
  EXPECT_EQ(Record(CaseSet::kOll, 27), "1500,1450,50,1400,1420,1380");
  EXPECT_EQ(tk_.ListItem(list, 2), Gbk("第3次  0.05秒  ▼误触"));
  EXPECT_EQ(tk_.GetText(p().tiles[CaseSet::kOll].labels[27]),
            Gbk("出现次数：6\r\n平均成绩：1.20\r\n最快成绩：0.05"));
}

// A click on a dot of the chart selects its line; the last time deleted
// leaves the new last one selected, the only time an empty case.
TEST_F(TrendWindowTest, ChartClickSelectsAndDeletingTheLastTimes) {
  Record(CaseSet::kPll, 4) = "3000,3100";
  tk_.Click(Main(names::kRadioPll));
  const WindowId w = Open();
  const ControlId list = In(w, names::kTrendTimes);
  tk_.ClickChart(In(w, names::kTrendChart), 2);
  EXPECT_EQ(tk_.ListSelected(list), 1);
  tk_.ClickChart(In(w, names::kTrendChart), 9);  // no such time
  EXPECT_EQ(tk_.ListSelected(list), 1);
  tk_.answers.assign({Answer::kYes, Answer::kYes});
  tk_.Click(In(w, names::kTrendDelete));
  EXPECT_EQ(Record(CaseSet::kPll, 4), "3000");
  EXPECT_EQ(tk_.ListSelected(list), 0);
  tk_.Click(In(w, names::kTrendDelete));
  EXPECT_EQ(Record(CaseSet::kPll, 4), "");
  EXPECT_EQ(tk_.ListCount(list), 0);
  EXPECT_EQ(tk_.ListSelected(list), -1);
  EXPECT_FALSE(tk_.IsEnabled(In(w, names::kTrendDelete)));
  EXPECT_FALSE(tk_.Chart(In(w, names::kTrendChart)).message.empty());
  EXPECT_EQ(tk_.GetText(p().tiles[CaseSet::kPll].labels[4]),
            Gbk("出现次数：0\r\n平均成绩：0.00\r\n最快成绩：0.00"));
}

}  // namespace
}  // namespace velquist
