// Setting the drawn case up on a real cube: the setup line, the case kept
// back until the stop, and the picture at a random angle.
#include "training/case_setup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "cube/case_table.h"
#include "cube/cube.h"
#include "cube/last_layer.h"
#include "cube/setup_table.h"
#include "fixture.h"
#include "ui/main_window_def.h"

namespace velquist {
namespace {

using testing::ProgramTest;
// The orientation class (OLL) or permutation class (PLL) the cube shows.
cube::ClassKey ClassOf(CaseSet set, const cube::Cube& c) {
  return set == CaseSet::kOll ? cube::OrientationClass(cube::OrientationOf(c))
                              : cube::PermutationClass(cube::PermutationOf(c));
}

// Whether the setup takes a solved cube to case (set, n) with F2L intact.
bool SetsUp(const Text& setup, CaseSet set, int n) {
  const cube::ParsedAlgorithm moves = cube::ParseAlgorithm(setup);
  if (!moves.ok() || moves.moves.empty()) return false;
  cube::Cube c;
  c.Apply(moves.moves);
  const cube::CaseTable& t = cube::BuiltInCaseTable();
  const auto& cases = set == CaseSet::kOll ? t.oll : t.pll;
  const cube::Cube want =
      cube::CaseOf(cube::ParseAlgorithm(cases[n - 1].algorithm).moves);
  return cube::FirstTwoLayersSolved(c) && ClassOf(set, c) == ClassOf(set, want);
}

class CaseSetupTest : public ProgramTest {
 protected:
  CaseSetupTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
  }
  // Only `number` of the trained set can come.
  void OnlyCase(CaseSet set, int number) {
    tk_.Click(Main(set == CaseSet::kOll ? names::kRadioOll : names::kRadioPll));
    tk_.Click(Main(names::kMenuExcludePage));
    tk_.Click(p().tiles[set].pictures[number]);
  }
  Text Line() { return tk_.GetText(Main(names::kSetupLine)); }
  Bytes Picture() { return tk_.GetPicture(Main(names::kCasePicture)); }
  Text Hint() { return tk_.GetText(Main(names::kHintEdit)); }
  int ClientHeight() { return tk_.GetClientSize(p().main_window).second; }
  void Tick() { tk_.Tick(Main(names::kCountdownTimer)); }
  // From the start click (countdown 3, reveal 2) to the stop.
  void StartToStop(const std::function<void()>& at_reveal = [] {}) {
    tk_.Click(Main(names::kStart));
    Tick();
    at_reveal();
    Tick();
    Tick();
    tk_.uptime += 2500;
    tk_.Click(Main(names::kStart));
  }
  void Accept() {
    tk_.uptime += 1000;
    tk_.Click(Main(names::kAccept));
  }
};

// The window grows by the line while setups are shown and back after.
TEST_F(CaseSetupTest, TheWindowGrowsByTheSetupLineWhileItIsTicked) {
  EXPECT_EQ(ClientHeight(), kDesignedHeight);
  tk_.Click(Main(names::kMenuShowSetup));
  EXPECT_EQ(ClientHeight(), kDesignedHeight + kSetupLineHeight);
  EXPECT_EQ(tk_.GetRect(Main(names::kSetupLine)).top, kDesignedHeight);
  tk_.Click(Main(names::kMenuShowSetup));
  EXPECT_EQ(ClientHeight(), kDesignedHeight);
}

// The case is drawn at the click, its setup shown at once; the picture and
// hint still wait for the reveal second. Drawn again, the same case gets
// another setup.
TEST_F(CaseSetupTest, SetupShowsAtTheClickAndThePictureAtTheReveal) {
  for (const auto& [set, number] :
       {std::pair{CaseSet::kPll, 9}, std::pair{CaseSet::kOll, 21}}) {
    OnlyCase(set, number);
    if (!tk_.IsChecked(Main(names::kMenuShowSetup)))
      tk_.Click(Main(names::kMenuShowSetup));
    Text previous;
    for (int attempt = 0; attempt < 3; ++attempt) {
      tk_.Click(Main(names::kStart));
      const Text setup = Line();
      EXPECT_TRUE(p().attempt.drew_case);
      EXPECT_EQ(p().attempt.current_case.number, number);
      EXPECT_TRUE(SetsUp(setup, set, number)) << setup;
      EXPECT_NE(setup, previous);
      EXPECT_EQ(Picture(), "");
      Tick();  // the reveal second
      EXPECT_EQ(Picture(), std::string(SetName(set)) + CaseNumberText(number));
      EXPECT_EQ(Hint(), std::string("hint ") + SetName(set) + " " +
                            std::to_string(number));
      EXPECT_EQ(Line(), setup);
      Tick();
      Tick();
      tk_.uptime += 2500;
      tk_.Click(Main(names::kStart));
      Accept();
      previous = setup;
    }
  }
}

// Without a countdown the case is still drawn, and set up, before the
// stopwatch starts.
TEST_F(CaseSetupTest, NoCountdownDrawsBeforeTiming) {
  OnlyCase(CaseSet::kPll, 3);
  tk_.Click(Main(names::kMenuShowSetup));
  tk_.SetText(Main(names::kCountdownEdit), "0");
  tk_.SetText(Main(names::kRevealEdit), "-1");  // never revealed by the number
  tk_.Click(Main(names::kStart));
  EXPECT_EQ(p().attempt.state, AttemptState::kTiming);
  EXPECT_TRUE(SetsUp(Line(), CaseSet::kPll, 3));
  EXPECT_TRUE(p().attempt.drew_case);
}

TEST_F(CaseSetupTest, CubeOnlyKeepsPictureAndHintBackUntilTheStop) {
  OnlyCase(CaseSet::kOll, 45);
  tk_.Click(Main(names::kMenuShowSetup));
  tk_.Click(Main(names::kMenuCubeOnly));
  tk_.SetText(Main(names::kHintEdit), "an earlier case's hint");
  tk_.Click(Main(names::kStart));
  EXPECT_EQ(Hint(), "");
  Tick();
  EXPECT_EQ(Picture(), "");
  EXPECT_EQ(Hint(), "");
  // Unticking 隐藏公式提示 mid-attempt does not give the case away either.
  tk_.Click(Main(names::kMenuHideHint));
  tk_.Click(Main(names::kMenuHideHint));
  EXPECT_EQ(Hint(), "");
  Tick();
  Tick();
  tk_.Tick(Main(names::kStopwatchTimer));
  EXPECT_EQ(Picture(), "");
  tk_.uptime += 2500;
  tk_.Click(Main(names::kStart));
  EXPECT_EQ(Picture(), "OLL45");
  EXPECT_EQ(Hint(), "hint OLL 45");
}

// The picture comes at every angle, and the hint starts with the U turn
// that brings it back to the hint's angle.
TEST_F(CaseSetupTest, RandomAngleTurnsThePictureAndLeadsTheHint) {
  OnlyCase(CaseSet::kPll, 17);
  tk_.Click(Main(names::kMenuRandomAngle));
  const char* const kLead[4] = {"", "(U') ", "(U2) ", "(U) "};
  std::set<int> turns;
  for (int attempt = 0; attempt < 40; ++attempt) {
    StartToStop([&] {
      const int turn = tk_.GetPictureTurn(Main(names::kCasePicture));
      turns.insert(turn);
      EXPECT_EQ(Hint(), std::string(kLead[turn]) + "hint PLL 17");
    });
    Accept();
  }
  EXPECT_EQ(turns, (std::set<int>{0, 1, 2, 3}));
  tk_.Click(Main(names::kMenuRandomAngle));
  StartToStop([&] {
    EXPECT_EQ(tk_.GetPictureTurn(Main(names::kCasePicture)), 0);
    EXPECT_EQ(Hint(), "hint PLL 17");
  });
}

// The three items come back after a restart; a file that shows setups
// opens the window with the line.
TEST_F(CaseSetupTest, ItemsSurviveARestart) {
  for (const std::string* item : {&names::kMenuShowSetup, &names::kMenuCubeOnly,
                                  &names::kMenuRandomAngle})
    tk_.Click(Main(*item));
  tk_.CloseWindow(p().main_window);
  const std::string ini = testing::ReadFile(dir_.path() / "OP.ini");
  for (const char* line :
       {"显示打乱=是\r\n", "只看魔方认Case=是\r\n", "随机角度=是\r\n"})
    EXPECT_NE(ini.find(Gbk(line)), std::string::npos) << line;
  MemoryToolkit tk2;
  Program again(tk2, dir_.str());
  LoadMainWindow(again);
  for (const std::string* item : {&names::kMenuShowSetup, &names::kMenuCubeOnly,
                                  &names::kMenuRandomAngle})
    EXPECT_TRUE(tk2.IsChecked(tk2.Find(again.main_window, *item)));
  EXPECT_EQ(tk2.GetClientSize(again.main_window).second,
            kDesignedHeight + kSetupLineHeight);
}

// With 显示打乱 the picture is turned as the set-up cube shows the case, and
// the hint's U turn is the one after which the case's algorithm solves the
// cube in the hand; without a setup the picture's angle stays random.
TEST_F(CaseSetupTest, RandomAngleFollowsTheSetUpCube) {
  const int kCase = 7;  // Gc: no turn of it looks like another
  OnlyCase(CaseSet::kPll, kCase);
  tk_.Click(Main(names::kMenuRandomAngle));
  tk_.Click(Main(names::kMenuShowSetup));
  const char* const kLead[4] = {"", "(U') ", "(U2) ", "(U) "};
  const char* const kUTurn[4] = {"", "U'", "U2", "U"};
  const std::string algorithm(
      cube::BuiltInCaseTable().pll[kCase - 1].algorithm);
  std::set<int> turns;
  for (int attempt = 0; attempt < 40; ++attempt) {
    StartToStop([&] {
      const int turn = tk_.GetPictureTurn(Main(names::kCasePicture));
      turns.insert(turn);
      EXPECT_EQ(Hint(), std::string(kLead[turn]) + "hint PLL 7");
      cube::Cube c;
      for (const std::string& part :
           {Line(), std::string(kUTurn[turn]), algorithm})
        c.Apply(cube::ParseAlgorithm(part).moves);
      c = c.WithStandardCenters();
      EXPECT_TRUE(cube::FirstTwoLayersSolved(c) &&
                  cube::PermutationClass(cube::PermutationOf(c)) ==
                      cube::SolvedPermutationClass())
          << Line() << " then " << kUTurn[turn] << " then " << algorithm;
    });
    Accept();
  }
  EXPECT_EQ(turns, (std::set<int>{0, 1, 2, 3}));
}

// With setups shown, the window's creation starts reading the table of
// setups on a thread of its own, so that the first start click finds it
// ready; without them nothing is read.
TEST_F(CaseSetupTest, TheSetupTableIsReadAheadOnlyWhenSetupsShow) {
  EXPECT_FALSE(p().drill.setup.table_read.valid());
  testing::WriteFile(dir_.path() / "OP.ini",
                     Gbk("[训练内容]\r\n显示打乱=是\r\n"));
  MemoryToolkit tk2;
  Program again(tk2, dir_.str());
  LoadMainWindow(again);
  EXPECT_TRUE(again.drill.setup.table_read.valid() || cube::SetupTableReady());
  if (again.drill.setup.table_read.valid()) again.drill.setup.table_read.wait();
  EXPECT_TRUE(cube::SetupTableReady());
  tk2.Click(tk2.Find(again.main_window, names::kStart));
  EXPECT_FALSE(
      tk2.GetText(tk2.Find(again.main_window, names::kSetupLine)).empty());
}

}  // namespace
}  // namespace velquist
