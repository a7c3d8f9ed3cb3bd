/*
 * Drives the each-case-once draw through the main window with five PLL cases included. A round
 * must give every included case exactly once, and never the same case twice in a row, even across
 * rounds. The result label must count down the cases left. Cases can join or leave mid-round, and
 * only this mode's own draws touch the label.
 */
#include "training/case_round.h"

#include <gtest/gtest.h>

#include <set>

#include "fixture.h"
#include "training/case_drawing.h"

namespace velquist {
namespace {

using testing::ProgramTest;
class CaseRoundTest : public ProgramTest {
 protected:
  CaseRoundTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
    tk_.Click(Main(names::kRadioPll));
    tk_.Click(Main(names::kMenuEachOnce));
    // PLL 3, 8, 12, 17, 21 included.
    tk_.Click(Main(names::kMenuExcludePage));
    for (int c : {3, 8, 12, 17, 21})
      tk_.Click(p().tiles[CaseSet::kPll].pictures[c]);
  }
  int Draw() {
    // Moving the uptime on gives each draw a different seed.
    tk_.uptime += 1013;
    DrawCase(p());
    return p().attempt.current_case.number;
  }
  Text ResultLabel() { return tk_.GetText(Main(names::kResultLabel)); }
};

TEST_F(CaseRoundTest, EveryIncludedCaseOncePerRoundAndNoBackToBack) {
  int previous = 0;
  for (int round = 0; round < 40; ++round) {
    std::set<int> seen;
    for (int i = 0; i < 5; ++i) {
      const int c = Draw();
      EXPECT_TRUE(seen.insert(c).second) << "repeat of " << c;
      EXPECT_NE(c, previous) << "same case twice in a row";
      previous = c;
      // After draw i of five, 4 - i cases remain; the fifth draw shows the last-case message
      // instead.
      EXPECT_EQ(ResultLabel(),
                i < 4 ? Gbk("本轮还剩") + IntToText(4 - i) + Gbk("个Case")
                      : Gbk("本轮最后一个Case，下次开始新的一轮"));
    }
    EXPECT_EQ(seen, (std::set<int>{3, 8, 12, 17, 21}));
  }
}

TEST_F(CaseRoundTest, CasesJoinAndLeaveTheRunningRound) {
  const int first = Draw();
  // One case that is still to come leaves, a new one joins.
  const int leaving = first == 3 ? 8 : 3;
  tk_.Click(p().tiles[CaseSet::kPll].checks[leaving]);
  tk_.Click(p().tiles[CaseSet::kPll].pictures[1]);
  std::set<int> rest;
  for (int i = 0; i < 4; ++i) rest.insert(Draw());
  std::set<int> want = {1, 3, 8, 12, 17, 21};
  want.erase(first);
  want.erase(leaving);
  EXPECT_EQ(rest, want);
  EXPECT_EQ(ResultLabel(), Gbk("本轮最后一个Case，下次开始新的一轮"));
}

TEST_F(CaseRoundTest, ExclusiveWithTheSlowCasesAndOffLeavesTheLabelAlone) {
  tk_.Click(Main(names::kMenuSlowCases));
  EXPECT_TRUE(tk_.IsChecked(Main(names::kMenuSlowCases)));
  // Ticking one of the two menu items unticks the other.
  EXPECT_FALSE(tk_.IsChecked(Main(names::kMenuEachOnce)));
  tk_.Click(Main(names::kMenuEachOnce));
  EXPECT_FALSE(tk_.IsChecked(Main(names::kMenuSlowCases)));
  EXPECT_TRUE(tk_.IsChecked(Main(names::kMenuEachOnce)));
  tk_.Click(Main(names::kMenuEachOnce));  // off: the plain uniform draw
  // The label is cleared first, so any write made by the draw would show.
  tk_.SetText(Main(names::kResultLabel), "");
  Draw();
  EXPECT_EQ(ResultLabel(), "");
}

// The real-frequency box still decides, and its draws say nothing of rounds.
TEST_F(CaseRoundTest, RealFrequencyDrawShowsNoRoundCount) {
  Draw();
  tk_.Click(Main(names::kRealFrequency));
  tk_.SetText(Main(names::kResultLabel), "");
  Draw();
  EXPECT_EQ(ResultLabel(), "");
}

TEST(RoundLeftTextTest, SaysHowManyAreLeft) {
  EXPECT_EQ(RoundLeftText(12), Gbk("本轮还剩12个Case"));
  EXPECT_EQ(RoundLeftText(1), Gbk("本轮还剩1个Case"));
  // Zero left gives the closing message rather than a count.
  EXPECT_EQ(RoundLeftText(0), Gbk("本轮最后一个Case，下次开始新的一轮"));
}

}  // namespace
}  // namespace velquist
