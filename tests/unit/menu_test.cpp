/*
 * Checks the main window's menus. It covers the three menus and their items, read in declaration
 * order from MainWindowDef, and what the quit, save, load and about items do when clicked in a
 * running program.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "fixture.h"
#include "ui/main_window_def.h"

namespace velquist {
namespace {

// Each menu adds its caption with two empty fields, and each item adds its parent menu name,
// caption and target, where target holds the shortcut text. Order follows MainWindowDef's control
// list.
TEST(MenuTest, ThreeMenusWithTheirItemsInOrder) {
  std::vector<std::tuple<std::string, std::string, std::string>> seen;
  for (const ControlDef& c : MainWindowDef().controls) {
    if (c.kind == ControlKind::kMenu) seen.emplace_back(c.caption, "", "");
    if (c.kind == ControlKind::kMenuItem)
      seen.emplace_back(c.parent, c.caption, c.target);
  }
  const std::vector<std::tuple<std::string, std::string, std::string>> want = {
      {Gbk("文件(&F)"), "", ""},
      {names::kMenuFile, Gbk("读入历史成绩(&L)"), "Ctrl+L"},
      {names::kMenuFile, Gbk("保存历史成绩(&S)"), "Ctrl+S"},
      {names::kMenuFile, Gbk("导出为CSV(&E)..."), ""},
      {names::kMenuFile, Gbk("退出练习程序(&Q)"), ""},
      {Gbk("训练(&T)"), "", ""},
      {names::kMenuTraining, Gbk("成绩走势图(&G)..."), ""},
      {names::kMenuTraining, Gbk("撤销上次成绩(&Z)"), "Ctrl+Z"},
      {names::kMenuTraining, Gbk("多练慢的Case"), ""},
      {names::kMenuTraining, Gbk("每个Case各练一遍"), ""},
      {names::kMenuTraining, Gbk("隐藏公式提示"), ""},
      {names::kMenuTraining, Gbk("本页全部出现"), ""},
      {names::kMenuTraining, Gbk("本页全部不出现"), ""},
      {Gbk("帮助(&H)"), "", ""},
      {names::kMenuHelp, Gbk("关于(&A)..."), ""},
  };
  EXPECT_EQ(seen, want);
}

// Runs once with the Exit button and once with the Quit menu item.
class ExitTest : public testing::ProgramTest,
                 public ::testing::WithParamInterface<std::string> {
 protected:
  ExitTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
  }
};

// Both ways out store the settings and record nothing, even mid-attempt.
TEST_P(ExitTest, ClosesTheWindowWritesSettingsAndRecordsNothing) {
  // A countdown of 0 makes the Start click begin timing at once, so the exit comes mid-solve.
  tk_.SetText(Main(names::kCountdownEdit), "0");
  tk_.Click(Main(names::kRadioOll));
  tk_.Click(Main(names::kStart));  // timing now
  ASSERT_GT(tk_.GetTimerPeriod(Main(names::kStopwatchTimer)), 0);
  tk_.uptime += 1234;
  tk_.Click(Main(GetParam()));
  EXPECT_FALSE(tk_.IsAlive(p().main_window));
  // Exiting shows no message box.
  EXPECT_TRUE(tk_.messages.empty());
  const std::string ini = testing::ReadFile(dir_.path() / "OP.ini");
  // The countdown box's 0 reaches OP.ini under its GBK key, with a CR LF end.
  EXPECT_NE(ini.find(Gbk("开始前倒计时") + "=0\r\n"), std::string::npos);
  // The 1234 ms in progress lands in no score record.
  for (const Text& record : p().score_book) EXPECT_EQ(record, "");
}

INSTANTIATE_TEST_SUITE_P(ExitButtonAndMenuItem, ExitTest,
                         ::testing::Values(names::kExit, names::kMenuQuit));

// modal_scripts maps a window name to a callback. Here each callback records its name, so the list
// shows every item opening its window in click order while the main window stays open.
TEST_F(ExitTest, MenuItemsOpenTheirWindows) {
  std::vector<std::string> opened;
  for (const char* name : {"SaveWindow", "LoadWindow", "AboutWindow"})
    tk_.modal_scripts[name] = [&opened, name](WindowId) {
      opened.push_back(name);
    };
  tk_.Click(Main(names::kMenuSave));
  tk_.Click(Main(names::kMenuLoad));
  tk_.Click(Main(names::kMenuAbout));
  EXPECT_EQ(opened, (std::vector<std::string>{"SaveWindow", "LoadWindow",
                                              "AboutWindow"}));
  EXPECT_TRUE(tk_.IsAlive(p().main_window));
}

}  // namespace
}  // namespace velquist
