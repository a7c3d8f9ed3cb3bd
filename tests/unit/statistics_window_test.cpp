/*
 * Tests the statistics window in two ways: by its static definition, and by opening it live
 * through the in-memory toolkit. The definition test reads StatisticsWindowDef directly and
 * compares every control's kind, parent, rectangle, caption and starting check against a table.
 * The fixture tests first create case files and start the program. They then open the window with
 * a script that the toolkit runs while the modal window is up, so every check on the open window
 * sits inside that script. The last test reaches the window through the results-window handlers
 * that BindResults installs.
 */
#include "results/statistics_window.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "results/results.h"

namespace velquist {
namespace {

using testing::ProgramTest;
// Case files are written before Start so the started program finds its cases in the temporary
// folder.
class StatisticsWindowTest : public ProgramTest {
 protected:
  StatisticsWindowTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
  }
  // Opens the window and runs `script` while it is open.
  void Open(std::function<void(WindowId)> script) {
    // The script is stored under the window's name before the open call, so the toolkit can find
    // it when that window is shown; a later Open replaces the previous script.
    tk_.modal_scripts["StatisticsWindow"] = std::move(script);
    OpenStatisticsWindow(p());
  }
  // Looks a control up by name within one open window, so the tests never hold control ids from an
  // earlier opening.
  ControlId In(WindowId w, const std::string& name) {
    return tk_.Find(w, name);
  }
};

// Only the definition is checked here; no window is opened and no program is needed, hence a plain
// TEST.
TEST(StatisticsWindowDefTest, ControlsLieWhereTheFormPutsThem) {
  const WindowDef w = StatisticsWindowDef();
  EXPECT_EQ(w.title, Gbk("成绩统计"));
  EXPECT_EQ(std::make_pair(w.client_width, w.client_height),
            std::make_pair(600, 400));
  EXPECT_TRUE(w.maximise_box);
  EXPECT_FALSE(w.minimise_box);
  struct Row {
    std::string name;
    ControlKind kind;
    std::string parent;
    Rect rect;
    const char* caption;
  };
  const Row rows[] = {
      {names::kStatsEdit, ControlKind::kEdit, "", {8, 8, 480, 384}, ""},
      {names::kStatsPanel, ControlKind::kPanel, "", {496, 8, 104, 244}, ""},
      {names::kStatsGroup,
       ControlKind::kGroupBox,
       names::kStatsPanel,
       {8, 8, 88, 116},
       "统计哪种成绩"},
      {names::kStatsOll,
       ControlKind::kRadio,
       names::kStatsGroup,
       {8, 16, 64, 24},
       "OLL"},
      {names::kStatsPll,
       ControlKind::kRadio,
       names::kStatsGroup,
       {8, 48, 64, 24},
       "PLL"},
      {names::kStatsBoth,
       ControlKind::kRadio,
       names::kStatsGroup,
       {8, 80, 64, 24},
       "OLL+PLL"},
      {names::kStatsShowEmpty,
       ControlKind::kCheckBox,
       names::kStatsPanel,
       {8, 128, 80, 24},
       "显示未出现的Case"},
      {names::kStatsCopy,
       ControlKind::kButton,
       names::kStatsPanel,
       {8, 160, 80, 32},
       "复制成绩"},
      {names::kStatsExit,
       ControlKind::kButton,
       names::kStatsPanel,
       {8, 200, 80, 32},
       "退出统计"},
  };
  // Comparing counts first means a control missing from the table fails the test, and not only a
  // listed control that is wrong.
  ASSERT_EQ(w.controls.size(), std::size(rows));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const ControlDef* d = w.FindControl(r.name);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, r.kind);
    EXPECT_EQ(d->parent, r.parent);
    EXPECT_EQ((Rect{d->left, d->top, d->width, d->height}), r.rect);
    EXPECT_EQ(d->caption, Gbk(r.caption));
    // Exactly one control, the OLL+PLL radio, starts checked; every other row must be unchecked.
    EXPECT_EQ(d->checked, r.name == names::kStatsBoth);
  }
  const ControlDef* edit = w.FindControl(names::kStatsEdit);
  EXPECT_TRUE(edit->multi_line && edit->word_wrap && edit->v_scroll_bar);
  EXPECT_FALSE(edit->read_only);
}

// From these numbers, the edit box is 120 narrower and 16 shorter than the client area: 600x400
// gives 480x384 and 1280x977 gives 1160x961. The panel's left edge is the client width minus 104,
// so 1280 gives 1176. At 100x10 the edit size would be -20 by -6 and is held at 0, while the
// panel's left edge is not held and becomes -4.
TEST_F(StatisticsWindowTest, LayoutFollowsTheClientArea) {
  Open([&](WindowId w) {
    const ControlId edit = In(w, names::kStatsEdit);
    const ControlId panel = In(w, names::kStatsPanel);
    // The fix-up gives the designed client area and the designed layout.
    EXPECT_EQ(tk_.GetClientSize(w), std::make_pair(600, 400));
    EXPECT_EQ(tk_.GetRect(edit), (Rect{8, 8, 480, 384}));
    EXPECT_EQ(tk_.GetRect(panel), (Rect{496, 8, 104, 244}));
    // Maximised.
    tk_.ResizeClient(w, 1280, 977);
    EXPECT_EQ(tk_.GetRect(edit), (Rect{8, 8, 1160, 961}));
    EXPECT_EQ(tk_.GetRect(panel), (Rect{1176, 8, 104, 244}));
    // Smaller than the margins: nothing negative.
    tk_.ResizeClient(w, 100, 10);
    EXPECT_EQ(tk_.GetRect(edit), (Rect{8, 8, 0, 0}));
    EXPECT_EQ(tk_.GetRect(panel), (Rect{-4, 8, 104, 244}));
    // Restored.
    tk_.ResizeClient(w, 600, 400);
    EXPECT_EQ(tk_.GetRect(edit), (Rect{8, 8, 480, 384}));
    EXPECT_EQ(tk_.GetRect(panel), (Rect{496, 8, 104, 244}));
  });
}

// With one record of 1234, the OLL total average reads 1.23, and PLL, having no records, reads
// 0.00. The radio and checkbox changes from the first opening must not carry into the second.
// Opening and closing the window leaves the score book unchanged.
TEST_F(StatisticsWindowTest, EveryOpeningStartsWithTheDefaults) {
  p().score_book[0] = "1234";
  Open([&](WindowId w) {
    tk_.Click(In(w, names::kStatsPll));
    tk_.Click(In(w, names::kStatsShowEmpty));
    tk_.Click(In(w, names::kStatsExit));
    EXPECT_FALSE(tk_.IsAlive(w));
  });
  Open([&](WindowId w) {
    EXPECT_TRUE(tk_.IsChecked(In(w, names::kStatsBoth)));
    EXPECT_FALSE(tk_.IsChecked(In(w, names::kStatsPll)));
    EXPECT_FALSE(tk_.IsChecked(In(w, names::kStatsShowEmpty)));
    const Text report = tk_.GetText(In(w, names::kStatsEdit));
    EXPECT_NE(report.find(Gbk("所有OLL总平均为：1.23")), Text::npos);
    EXPECT_NE(report.find(Gbk("所有PLL总平均为：0.00")), Text::npos);
    EXPECT_EQ(report.find(Gbk("OLL02")), Text::npos);
  });
  EXPECT_EQ(p().score_book[0], "1234");
}

// Copy takes whatever the edit box holds at that moment, including typed text. A click on a radio
// rebuilds the report and drops the typing.
TEST_F(StatisticsWindowTest, CopyTakesTheTextAsEditedAndAClickRebuilds) {
  Open([&](WindowId w) {
    const ControlId edit = In(w, names::kStatsEdit);
    const Text report = tk_.GetText(edit);
    tk_.Type(edit, " typed");
    tk_.Click(In(w, names::kStatsCopy));
    EXPECT_EQ(tk_.clipboard, report + " typed");
    tk_.Click(In(w, names::kStatsBoth));
    EXPECT_EQ(tk_.GetText(edit), report);
  });
}

// The handlers are called straight from the table that BindResults filled, with 0 as the argument,
// so no results window is needed.
TEST_F(StatisticsWindowTest, ReportButtonOpensItAndResetButtonAsks) {
  WindowHandlers h;
  BindResults(p(), h);
  bool opened = false;
  tk_.modal_scripts["StatisticsWindow"] = [&](WindowId) { opened = true; };
  h.on.at({names::kReport, EventKind::kClick})(0);
  EXPECT_TRUE(opened);
  // This queued answer is used by the confirmation that the reset click raises; the test checks
  // only that one message with that title appeared.
  tk_.answers.push_back(Answer::kNo);
  h.on.at({names::kReset, EventKind::kClick})(0);
  ASSERT_EQ(tk_.messages.size(), 1u);
  EXPECT_EQ(tk_.messages[0].title, Gbk("请确认"));
  EXPECT_TRUE(h.on.count({names::kAccept, EventKind::kClick}));
  EXPECT_TRUE(h.on.count({names::kAbandon, EventKind::kClick}));
}

}  // namespace
}  // namespace velquist
