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
      {"已撤销OLL 27 小鱼的成绩8.00秒", "9000,12345", "50", true},
      {"已撤销PLL Ua的成绩0.05秒", "9000,12345", "", true},
      {"已撤销OLL 27 小鱼的成绩12.34秒", "9000", "", false},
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

// Line `index` (from 0) of the recovery copy: the record of RecordIndex
// index + 1.
std::string RecoveryLine(const testing::TempDir& dir, int index) {
  const std::string copy =
      testing::ReadFile(dir.path() / std::filesystem::u8path("自动保存.txt"));
  size_t start = 0;
  for (int i = 0; i < index; ++i) start = copy.find("\r\n", start) + 2;
  return copy.substr(start, copy.find("\r\n", start) - start);
}

// A deleted time leaves its record, tile and recovery copy at once, counts
// as a change no file holds, and undo puts it back in its place.
TEST_F(UndoTest, DeletionAndItsUndo) {
  Record(CaseSet::kOll, 27) = "1500,50,1400,1300";  // loaded: not undoable
  p().unfiled_times = 0;
  ASSERT_TRUE(DeleteTime(p(), {CaseSet::kOll, 27}, 1));
  EXPECT_EQ(Record(CaseSet::kOll, 27), "1500,1400,1300");
  EXPECT_EQ(Tile(CaseSet::kOll, 27),
            Gbk("出现次数：3\r\n平均成绩：1.40\r\n最快成绩：1.30"));
  EXPECT_EQ(RecoveryLine(dir_, 26), "1500,1400,1300");
  EXPECT_EQ(ResultLabel(), Gbk("已删除OLL 27 小鱼的第2次成绩0.05秒"));
  EXPECT_EQ(p().unfiled_times, 1);
  EXPECT_TRUE(UndoEnabled());

  tk_.Click(Main(names::kMenuUndo));
  EXPECT_EQ(Record(CaseSet::kOll, 27), "1500,50,1400,1300");
  EXPECT_EQ(Tile(CaseSet::kOll, 27),
            Gbk("出现次数：4\r\n平均成绩：1.06\r\n最快成绩：0.05"));
  EXPECT_EQ(RecoveryLine(dir_, 26), "1500,50,1400,1300");
  EXPECT_EQ(ResultLabel(), Gbk("已恢复OLL 27 小鱼的第2次成绩0.05秒"));
  EXPECT_EQ(p().unfiled_times, 0);
  EXPECT_FALSE(UndoEnabled());
}

// Every place in a record, odd records a hand-edited file may hold among
// them, comes back byte for byte; entries that are not there delete nothing.
TEST_F(UndoTest, DeletionFindsTheEntryAndRestoresTheRecordExactly) {
  struct Case {
    const char* record;
    int64_t index;
    const char* after;  // nullptr: no such entry
  };
  const Case cases[] = {
      {"7000", 0, ""},  // the only time of the case
      {"1,2,3", 0, "2,3"},  {"1,2,3", 1, "1,3"}, {"1,2,3", 2, "1,2"},
      {"1,2,", 1, "1,"},    {",5", 0, "5"},      {"1,2,3", 3, nullptr},
      {"1,2,", 2, nullptr}, {"", 0, nullptr},    {"1,2", -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.record) + " #" + std::to_string(c.index));
    p().drill.accepts.clear();
    Record(CaseSet::kPll, 3) = c.record;
    EXPECT_EQ(DeleteTime(p(), {CaseSet::kPll, 3}, c.index), c.after != nullptr);
    EXPECT_EQ(Record(CaseSet::kPll, 3), c.after ? c.after : c.record);
    UndoLastAccept(p());
    EXPECT_EQ(Record(CaseSet::kPll, 3), c.record);
  }
  // The only time of a case gone: the tile reads as for a case never timed.
  Record(CaseSet::kPll, 3) = "7000";
  DeleteTime(p(), {CaseSet::kPll, 3}, 0);
  EXPECT_EQ(Tile(CaseSet::kPll, 3),
            Gbk("出现次数：0\r\n平均成绩：0.00\r\n最快成绩：0.00"));
}

// Deletions and accepts share one history: undo goes back through both in
// the order they were made.
TEST_F(UndoTest, DeletionThenAcceptThenTwoUndos) {
  Record(CaseSet::kOll, 27) = "1500,50,1400";
  DeleteTime(p(), {CaseSet::kOll, 27}, 1);
  Accept(CaseSet::kOll, 27, 1200);
  EXPECT_EQ(Record(CaseSet::kOll, 27), "1500,1400,1200");
  tk_.Click(Main(names::kMenuUndo));
  EXPECT_EQ(Record(CaseSet::kOll, 27), "1500,1400");
  EXPECT_EQ(ResultLabel(), Gbk("已撤销OLL 27 小鱼的成绩1.20秒"));
  tk_.Click(Main(names::kMenuUndo));
  EXPECT_EQ(Record(CaseSet::kOll, 27), "1500,50,1400");
  EXPECT_EQ(RecoveryLine(dir_, 26), "1500,50,1400");
  EXPECT_FALSE(UndoEnabled());
}

// A load after a deletion asks as for any unsaved change, and ends the
// history; a reset ends it too.
TEST_F(UndoTest, ALoadAfterADeletionAsks) {
  std::string old;
  for (int i = 0; i < kCaseCount; ++i) old += "5000,60,5100\r\n";
  testing::WriteFile(dir_.path() / "old.txt", old);
  auto load_old = [&] { LoadNamed("old.txt"); };
  load_old();
  ASSERT_EQ(Record(CaseSet::kOll, 9), "5000,60,5100");
  tk_.messages.clear();
  DeleteTime(p(), {CaseSet::kOll, 9}, 1);
  // The file the book came from changes only when the user saves.
  EXPECT_EQ(testing::ReadFile(dir_.path() / "old.txt"), old);
  tk_.answers.push_back(Answer::kNo);
  load_old();
  ASSERT_EQ(tk_.messages.size(), 1u);
  EXPECT_EQ(tk_.messages[0].text,
            Gbk("当前有1个成绩尚未保存，读入后将被替换。是否继续？"));
  EXPECT_EQ(Record(CaseSet::kOll, 9), "5000,5100");

  tk_.answers.push_back(Answer::kYes);
  load_old();
  EXPECT_EQ(Record(CaseSet::kOll, 9), "5000,60,5100");
  EXPECT_FALSE(UndoEnabled());

  DeleteTime(p(), {CaseSet::kOll, 9}, 0);
  tk_.answers.push_back(Answer::kYes);
  tk_.Click(Main(names::kReset));
  EXPECT_FALSE(UndoEnabled());
}

}  // namespace
}  // namespace velquist
