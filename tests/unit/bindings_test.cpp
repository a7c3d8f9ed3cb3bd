// Every handler bound by control name must name a control of its window
// that raises the bound event; a wrong name would leave the handler dead
// without a word anywhere.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/all_windows.h"
#include "program/program.h"
#include "toolkit/binding_check.h"
#include "toolkit/memory/memory_toolkit.h"
#include "ui/control_names.h"
#include "ui/main_window_def.h"

namespace velquist {
namespace {

TEST(BindingsTest, EveryBindingNamesAControlOfItsWindowThatRaisesTheEvent) {
  MemoryToolkit tk;
  Program p(tk, "/nonexistent");
  for (const BoundWindow& w : AllBoundWindows(p)) {
    SCOPED_TRACE(w.def.name);
    EXPECT_FALSE(w.handlers.on.empty()) << "a window without bindings";
    const std::vector<std::string> problems =
        BindingProblems(w.def, w.handlers);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
  }
}

// The checker itself: planted mistakes of each kind are all reported, and
// nothing else is.
TEST(BindingsTest, PlantedWrongBindingsAreReported) {
  MemoryToolkit tk;
  Program p(tk, "/nonexistent");
  const WindowDef def = MainWindowDef();
  WindowHandlers h = AllBoundWindows(p).front().handlers;
  ASSERT_TRUE(BindingProblems(def, h).empty());
  h.Bind("按钮开始了", EventKind::kClick, [] {});       // a misspelt name
  h.Bind(names::kTimeLabel, EventKind::kClick, [] {});  // a label
  h.BindScroll(names::kStart, [](int) {});              // a button
  h.BindChar(names::kStopwatchTimer, [](int) { return CharResult::Pass(); });
  // A picture is clicked only when its table says so.
  h.Bind(names::kCasePicture, EventKind::kClick, [] {});
  std::vector<std::string> problems = BindingProblems(def, h);
  std::sort(problems.begin(), problems.end());
  EXPECT_EQ(
      problems,
      (std::vector<std::string>{
          "MainWindow: char bound to 时钟秒表, which raises no such event",
          "MainWindow: click bound to no control: 按钮开始了",
          "MainWindow: click bound to 图片框题目, which raises no such "
          "event",
          "MainWindow: click bound to 标签时间, which raises no such "
          "event",
          "MainWindow: scroll bound to 按钮开始, which raises no such "
          "event",
      }));
}

TEST(BindingsTest, EachKindRaisesItsOwnEvents) {
  ControlDef c;
  c.kind = ControlKind::kPicture;
  EXPECT_FALSE(RaisesEvent(c, EventKind::kClick));
  c.clickable = true;
  EXPECT_TRUE(RaisesEvent(c, EventKind::kClick));
  c.kind = ControlKind::kEdit;
  EXPECT_TRUE(RaisesEvent(c, EventKind::kKeyUp));
  EXPECT_TRUE(RaisesEvent(c, EventKind::kChar));
  EXPECT_FALSE(RaisesEvent(c, EventKind::kClick));
  c.kind = ControlKind::kLink;  // a link opens its target by itself
  EXPECT_FALSE(RaisesEvent(c, EventKind::kClick));
  c.kind = ControlKind::kComboBox;
  EXPECT_TRUE(RaisesEvent(c, EventKind::kClick));
}

}  // namespace
}  // namespace velquist
