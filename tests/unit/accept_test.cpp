/*
 * Checks accepting and abandoning a stopped time. Each test first puts the main window into the
 * state a stop leaves through Stopped, then calls AcceptResult or AbandonResult. It then checks
 * the score record (times in milliseconds, comma-separated), the case's tile text, the result
 * message and its colour, and the return to idle. Averages and bests show truncated to hundredths.
 */
#include "results/accept.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "results/score_book.h"

namespace velquist {
namespace {

using testing::ProgramTest;
constexpr Colour kRed = colours::kRed;
constexpr Colour kBlue = colours::kBlue;
constexpr Colour kBlack = colours::kBlack;
// A colour the tests set beforehand, so a label colour the code never touches stays recognisable.
constexpr Colour kUntouched{0x56, 0x34, 0x12};

// Builds the tile text exactly as the program writes it, in GBK, so it can be compared whole.
Text Label(const char* count, const char* average, const char* best) {
  return Gbk(std::string("出现次数：") + count + "\r\n平均成绩：" + average +
             "\r\n最快成绩：" + best);
}

// The main window as a stop leaves it: a time waiting to be accepted or
// abandoned.
class AcceptTest : public ProgramTest {
 protected:
  AcceptTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
  }

  // Sets the attempt state by hand: the drawn case, that it was shown, and the pending time. Each
  // row of a loop starts again from this state.
  void Stopped(CaseSet set, int number, int32_t result) {
    p().attempt.current_case = {set, number};
    p().attempt.drew_case = true;
    p().attempt.pending_result = result;
    tk_.SetEnabled(Main(names::kStart), false);
    tk_.SetEnabled(Main(names::kAccept), true);
    tk_.SetEnabled(Main(names::kAbandon), true);
    tk_.SetFocus(Main(names::kAccept));
    tk_.SetPicture(Main(names::kCasePicture), "picture");
    tk_.SetText(Main(names::kTimeLabel), TimeText(result));
    tk_.SetText(Main(names::kResultLabel), "");
    tk_.SetTextColour(Main(names::kResultLabel), kUntouched);
  }
  Text& Record(CaseSet set, int number) {
    return p().score_book.Record(set, number);
  }
  Text TileText(CaseSet set, int number) {
    return tk_.GetText(p().tiles[set].labels[number]);
  }
  void ExpectIdle() {
    EXPECT_TRUE(tk_.IsEnabled(Main(names::kStart)));
    EXPECT_FALSE(tk_.IsEnabled(Main(names::kAccept)));
    EXPECT_FALSE(tk_.IsEnabled(Main(names::kAbandon)));
    EXPECT_EQ(tk_.Focus(), Main(names::kStart));
    EXPECT_EQ(tk_.GetText(Main(names::kTimeLabel)), "0.00");
    EXPECT_EQ(tk_.GetPicture(Main(names::kCasePicture)), "");
  }
};

TEST_F(AcceptTest, ComparesWithThePreviousBestThenRecords) {
  struct Row {
    Text record;
    int32_t result;
    const char* message;  // nullptr: the label is left alone
    Colour colour;
    Text new_record;
    Text tile;
  };
  // Worked example for the second row: "12345,6789" plus 6500 gives a best of 6789, shown as 6.78,
  // and a gap of 289 ms. The sum is 25634 over 3, which shows as 8.54. In the "abc" row the bad
  // piece counts as an entry: 6500 over 2 shows as 3.25.
  const Row rows[] = {
      {"", 6500, nullptr, kUntouched, "6500", Label("1", "6.50", "6.50")},
      {"12345,6789", 6500, "您的成绩比您之前的最快成绩6.78秒快了289毫秒！",
       kRed, "12345,6789,6500", Label("3", "8.54", "6.50")},
      {"12345,6789", 7000, "您的成绩比您之前的最快成绩6.78秒慢了211毫秒！",
       kBlue, "12345,6789,7000", Label("3", "8.71", "6.78")},
      {"12345,6789", 6789, "您的成绩和您之前的最快成绩一样！", kBlack,
       "12345,6789,6789", Label("3", "8.64", "6.78")},
      // The best shows truncated, the gap exact: both times read 6.78.
      {"6789", 6785, "您的成绩比您之前的最快成绩6.78秒快了4毫秒！", kRed,
       "6789,6785", Label("2", "6.78", "6.78")},
      // A record read from a file with a piece that is no number: its best
      // is 0, so every time is slower.
      {"abc", 6500, "您的成绩比您之前的最快成绩0.00秒慢了6500毫秒！", kBlue,
       "abc,6500", Label("2", "3.25", "0.00")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.record + " + " + std::to_string(r.result));
    Record(CaseSet::kOll, 12) = r.record;
    Stopped(CaseSet::kOll, 12, r.result);
    AcceptResult(p());
    EXPECT_EQ(tk_.GetText(Main(names::kResultLabel)),
              r.message ? Gbk(r.message) : "");
    EXPECT_EQ(tk_.GetTextColour(Main(names::kResultLabel)), r.colour);
    EXPECT_EQ(Record(CaseSet::kOll, 12), r.new_record);
    EXPECT_EQ(TileText(CaseSet::kOll, 12), r.tile);
    EXPECT_EQ(p().attempt.pending_result, 0);
    ExpectIdle();
  }
}

TEST_F(AcceptTest, TimeGoesToTheDrawnCaseWhateverTheRadiosShow) {
  Record(CaseSet::kPll, 5) = "3000";
  Stopped(CaseSet::kPll, 5, 2500);
  tk_.Click(Main(names::kRadioOll));
  AcceptResult(p());
  // PLL records come after the 57 OLL ones, so PLL case 5 sits at index 61, and the OLL radio
  // clicked before has no effect.
  EXPECT_EQ(p().score_book[57 + 5 - 1], "3000,2500");
  EXPECT_EQ(TileText(CaseSet::kPll, 5), Label("2", "2.75", "2.50"));
  EXPECT_EQ(Record(CaseSet::kOll, 5), "");
  EXPECT_EQ(TileText(CaseSet::kOll, 5), Label("0", "0.00", "0.00"));
}

TEST_F(AcceptTest, NoTimeRecordsNothingButStillReturnsToIdle) {
  Record(CaseSet::kOll, 1) = "1234";
  Stopped(CaseSet::kOll, 1, 0);
  // A stale label proves the tile is rewritten from the record.
  tk_.SetText(p().tiles[CaseSet::kOll].labels[1], "stale");
  AcceptResult(p());
  EXPECT_EQ(Record(CaseSet::kOll, 1), "1234");
  // The single entry 1234 shows as count 1 with 1.23 for both the average and the best.
  EXPECT_EQ(TileText(CaseSet::kOll, 1), Label("1", "1.23", "1.23"));
  EXPECT_EQ(tk_.GetText(Main(names::kResultLabel)), "");
  EXPECT_EQ(tk_.GetTextColour(Main(names::kResultLabel)), kUntouched);
  ExpectIdle();
}

TEST_F(AcceptTest, NeverCreditsACaseTheAttemptDidNotShow) {
  // Before the first draw there is no case at all; after an attempt that
  // ended before its reveal, the previous draw's case was not shown.
  const std::pair<CaseRef, bool> rows[] = {{{CaseSet::kPll, 0}, true},
                                           {{CaseSet::kOll, 7}, false}};
  // Case number 0 stands for no draw. With drew false, the OLL 7 case was never shown; in both
  // rows nothing is recorded and the pending time drops to 0.
  for (const auto& [shown, drew] : rows) {
    SCOPED_TRACE(shown.number);
    Stopped(shown.set, shown.number, 5000);
    p().attempt.drew_case = drew;
    AcceptResult(p());
    for (const Text& record : p().score_book) EXPECT_EQ(record, "");
    EXPECT_EQ(TileText(CaseSet::kOll, 7), Label("0", "0.00", "0.00"));
    EXPECT_EQ(p().attempt.pending_result, 0);
    ExpectIdle();
  }
}

TEST_F(AcceptTest, AbandonDropsTheTimeAndKeepsEverythingElse) {
  Record(CaseSet::kOll, 2) = "12345,6789";
  RefreshTile(p(), CaseSet::kOll, 2);
  Stopped(CaseSet::kOll, 2, 5000);
  tk_.SetText(Main(names::kResultLabel), "earlier");
  tk_.SetText(Main(names::kHintEdit), "hint");
  AbandonResult(p());
  EXPECT_EQ(Record(CaseSet::kOll, 2), "12345,6789");
  // 12345 plus 6789 over 2 is 9567, shown truncated as 9.56.
  EXPECT_EQ(TileText(CaseSet::kOll, 2), Label("2", "9.56", "6.78"));
  EXPECT_EQ(tk_.GetText(Main(names::kResultLabel)), "earlier");
  EXPECT_EQ(tk_.GetTextColour(Main(names::kResultLabel)), kUntouched);
  EXPECT_EQ(tk_.GetText(Main(names::kHintEdit)), "hint");
  // Unlike accepting, abandoning leaves the pending time in place; only the controls go back to
  // idle.
  EXPECT_EQ(p().attempt.pending_result, 5000);
  ExpectIdle();

  // The next time meets the same best as the abandoned one would have.
  Stopped(CaseSet::kOll, 2, 7000);
  AcceptResult(p());
  // The abandoned 5000 was never recorded, so the best is still 6789, and 7000 is 211 ms slower.
  EXPECT_EQ(tk_.GetText(Main(names::kResultLabel)),
            Gbk("您的成绩比您之前的最快成绩6.78秒慢了211毫秒！"));
  EXPECT_EQ(Record(CaseSet::kOll, 2), "12345,6789,7000");
}

}  // namespace
}  // namespace velquist
