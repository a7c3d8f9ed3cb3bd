#include "results/undo.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "results/accept.h"
#include "storage/history_file.h"

namespace velquist {
namespace {

using testing::ProgramTest;
class UndoTest : public ProgramTest {
 protected:
  UndoTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
  }
  // An attempt of `c` stopped at `ms`, then accepted with the menu's state
  // as a user leaves it.
  void Accept(CaseSet set, int number, int32_t ms) {
    p().attempt.current_case = {set, number};
    p().attempt.drew_case = true;
    p().attempt.pending_result = ms;
    tk_.SetEnabled(Main(names::kAccept), true);
    tk_.Click(Main(names::kAccept));
  }
  Text& Record(CaseSet set, int number) {
    return p().score_book.Record(set, number);
  }
  Text Tile(CaseSet set, int number) {
    return tk_.GetText(p().tiles[set].labels[number]);
  }
  bool UndoEnabled() { return tk_.IsEnabled(Main(names::kMenuUndo)); }
  Text ResultLabel() { return tk_.GetText(Main(names::kResultLabel)); }
};

TEST_F(UndoTest, GoesBackThroughTheAcceptsNewestFirst) {
  EXPECT_FALSE(UndoEnabled());
  Record(CaseSet::kOll, 27) = "9000";  // loaded before: never undone
  Accept(CaseSet::kOll, 27, 12345);
  Accept(CaseSet::kPll, 17, 50);  // a double tap's 0.05 s
  Accept(CaseSet::kOll, 27, 8000);
  EXPECT_EQ(Record(CaseSet::kOll, 27), "9000,12345,8000");
  EXPECT_TRUE(UndoEnabled());

  struct Step {
    const char* label;
    Text oll27;
    Text pll17;
    bool enabled_after;
  };
  const Step steps[] = {
      {"已撤销OLL 27的成绩8.00秒", "9000,12345", "50", true},
      {"已撤销PLL 17的成绩0.05秒", "9000,12345", "", true},
      {"已撤销OLL 27的成绩12.34秒", "9000", "", false},
  };
  for (const Step& s : steps) {
    tk_.Click(Main(names::kMenuUndo));
    EXPECT_EQ(ResultLabel(), Gbk(s.label));
    EXPECT_EQ(tk_.GetTextColour(Main(names::kResultLabel)), colours::kBlack);
    EXPECT_EQ(Record(CaseSet::kOll, 27), s.oll27);
    EXPECT_EQ(Record(CaseSet::kPll, 17), s.pll17);
    EXPECT_EQ(UndoEnabled(), s.enabled_after);
  }
  // The tiles follow the records.
  EXPECT_EQ(Tile(CaseSet::kOll, 27),
            Gbk("出现次数：1\r\n平均成绩：9.00\r\n最快成绩：9.00"));
  EXPECT_EQ(Tile(CaseSet::kPll, 17),
            Gbk("出现次数：0\r\n平均成绩：0.00\r\n最快成绩：0.00"));
  // Nothing more: a disabled item takes no click, and a direct call does
  // nothing either.
  UndoLastAccept(p());
  EXPECT_EQ(Record(CaseSet::kOll, 27), "9000");
}

// An accept of a zero time records nothing, so there is nothing to undo.
TEST_F(UndoTest, AZeroTimeGivesNothingToUndo) {
  Accept(CaseSet::kOll, 1, 0);
  EXPECT_FALSE(UndoEnabled());
}

TEST_F(UndoTest, ResetAndLoadForgetWhatCameBefore) {
  Accept(CaseSet::kOll, 3, 4000);
  tk_.answers.push_back(Answer::kYes);
  tk_.Click(Main(names::kReset));
  EXPECT_FALSE(UndoEnabled());

  Accept(CaseSet::kOll, 3, 4000);
  Accept(CaseSet::kOll, 4, 5000);
  ReplaceScoreBook(p(), TextList(kCaseCount, "7000"));
  EXPECT_FALSE(UndoEnabled());
  UndoLastAccept(p());
  EXPECT_EQ(Record(CaseSet::kOll, 4), "7000");

  // Accepts after the load can be undone again, back to the loaded record.
  Accept(CaseSet::kOll, 4, 5000);
  tk_.Click(Main(names::kMenuUndo));
  EXPECT_EQ(Record(CaseSet::kOll, 4), "7000");
}

// The trend window and anything else that follows a tile hear of the undo.
TEST_F(UndoTest, TellsTheTileListeners) {
  Accept(CaseSet::kPll, 2, 3000);
  std::vector<std::pair<CaseSet, int>> heard;
  p().record_refreshed = [&](CaseSet set, int number) {
    heard.emplace_back(set, number);
  };
  tk_.Click(Main(names::kMenuUndo));
  EXPECT_EQ(heard, (std::vector<std::pair<CaseSet, int>>{{CaseSet::kPll, 2}}));
}

// The recovery copy follows an undo as it follows an accept: a crash right
// after the undo does not bring the taken-back time back.
TEST_F(UndoTest, RecoveryCopyFollowsTheUndo) {
  Accept(CaseSet::kOll, 2, 4000);
  Accept(CaseSet::kOll, 2, 60);
  tk_.Click(Main(names::kMenuUndo));
  const std::string copy =
      testing::ReadFile(dir_.path() / std::filesystem::u8path("自动保存.txt"));
  EXPECT_EQ(copy.substr(0, copy.find("\r\n", copy.find("\r\n") + 2) + 2),
            "\r\n4000\r\n");
}

}  // namespace
}  // namespace velquist
