// The training menu's modes in OP.ini.
#include <gtest/gtest.h>

#include <memory>

#include "fixture.h"

namespace velquist {
namespace {

using testing::ReadFile;
using testing::WriteFile;
struct ProgramRun {
  MemoryToolkit tk;
  std::unique_ptr<Program> p;
  explicit ProgramRun(const std::string& dir) {
    p = std::make_unique<Program>(tk, dir);
    LoadMainWindow(*p);
  }
  ControlId Item(const std::string& name) {
    return tk.Find(p->main_window, name);
  }
  // Slow cases, each case once, hidden hints.
  std::tuple<bool, bool, bool> Modes() {
    return {tk.IsChecked(Item(names::kMenuSlowCases)),
            tk.IsChecked(Item(names::kMenuEachOnce)),
            tk.IsChecked(Item(names::kMenuHideHint))};
  }
  void Close() { tk.CloseWindow(p->main_window); }
};

class DrillSettingsTest : public ::testing::Test {
 protected:
  DrillSettingsTest() { testing::MakeCaseFiles(dir_.path()); }
  std::filesystem::path Ini() const { return dir_.path() / "OP.ini"; }
  testing::TempDir dir_;
};

TEST_F(DrillSettingsTest, ModesSurviveARestart) {
  using Modes = std::tuple<bool, bool, bool>;
  struct Row {
    std::vector<std::string> clicks;
    Modes want;
  };
  const Row rows[] = {
      {{names::kMenuSlowCases, names::kMenuHideHint}, {true, false, true}},
      {{names::kMenuEachOnce}, {false, true, false}},
      {{names::kMenuEachOnce, names::kMenuSlowCases}, {true, false, false}},
      {{}, {false, false, false}},
  };
  for (const Row& r : rows) {
    std::filesystem::remove(Ini());
    {
      ProgramRun first(dir_.str());
      for (const std::string& item : r.clicks) first.tk.Click(first.Item(item));
      EXPECT_EQ(first.Modes(), r.want);
      first.Close();
    }
    ProgramRun second(dir_.str());
    EXPECT_EQ(second.Modes(), r.want);
    EXPECT_TRUE(second.tk.messages.empty());
  }
}

// A file from before the modes loads as it always did and, while no mode is
// used, is written back byte for byte; a mode once kept ticked stays in the
// file, also when a later run unticks it.
TEST_F(DrillSettingsTest, OlderFileLoadsAsBeforeAndKeepsItsBytes) {
  const Text old =
      Gbk("[训练内容]\r\n是否模拟真实概率=否\r\n训练内容是OLL还是PLL=OLL\r\n"
          "开始前倒计时=3\r\n倒计时到多少秒出图=2\r\n[不出现的Case]\r\n"
          "OLL=3,12\r\nPLL=\r\n");
  WriteFile(Ini(), old);
  {
    ProgramRun run(dir_.str());
    EXPECT_EQ(run.Modes(), std::make_tuple(false, false, false));
    EXPECT_TRUE(run.tk.IsChecked(run.p->tiles[CaseSet::kOll].checks[12]));
    run.Close();
  }
  EXPECT_EQ(ReadFile(Ini()), old);
  for (int i = 0; i < 2; ++i) {
    ProgramRun run(dir_.str());
    run.tk.Click(run.Item(names::kMenuHideHint));  // on, then off next run
    run.Close();
  }
  EXPECT_EQ(
      ReadFile(Ini()),
      Gbk("[训练内容]\r\n是否模拟真实概率=否\r\n训练内容是OLL还是PLL=OLL\r\n"
          "开始前倒计时=3\r\n倒计时到多少秒出图=2\r\n隐藏公式提示=否\r\n"
          "[不出现的Case]\r\nOLL=3,12\r\nPLL=\r\n"));
}

// Only the exact "是" ticks; a hand-made file that ticks both ways of
// drawing gets the slow cases.
TEST_F(DrillSettingsTest, ValuesReadLikeTheOtherSwitches) {
  struct Row {
    const char* file;
    std::tuple<bool, bool, bool> want;
  };
  const Row rows[] = {
      {"多练慢的Case=是\r\n每个Case各练一遍=是\r\n隐藏公式提示=是\r\n",
       {true, false, true}},
      {"多练慢的Case=yes\r\n每个Case各练一遍=是\r\n隐藏公式提示=\r\n",
       {false, true, false}},
  };
  for (const Row& r : rows) {
    WriteFile(Ini(), Gbk(std::string("[训练内容]\r\n") + r.file));
    ProgramRun run(dir_.str());
    EXPECT_EQ(run.Modes(), r.want) << r.file;
  }
}

// Every mode, ticked or unticked as the first change of a session, is what
// the next start shows, whichever way the file held it before.
TEST_F(DrillSettingsTest, EachModeFollowsItsFirstChangeAcrossRestarts) {
  const std::pair<const char*, std::string> modes[] = {
      {"多练慢的Case", names::kMenuSlowCases},
      {"每个Case各练一遍", names::kMenuEachOnce},
      {"隐藏公式提示", names::kMenuHideHint},
      {"显示打乱", names::kMenuShowSetup},
      {"只看魔方认Case", names::kMenuCubeOnly},
      {"随机角度", names::kMenuRandomAngle}};
  for (const auto& [key, item] : modes) {
    for (const bool before : {true, false}) {
      WriteFile(Ini(), Gbk(std::string("[训练内容]\r\n") + key + "=" +
                           (before ? "是" : "否") + "\r\n"));
      {
        ProgramRun first(dir_.str());
        ASSERT_EQ(first.tk.IsChecked(first.Item(item)), before) << key;
        first.tk.Click(first.Item(item));
        first.Close();
      }
      ProgramRun second(dir_.str());
      EXPECT_EQ(second.tk.IsChecked(second.Item(item)), !before)
          << key << (before ? " unticked" : " ticked");
    }
  }
}

}  // namespace
}  // namespace velquist
