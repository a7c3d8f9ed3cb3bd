#include "results/score_book.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "fixture.h"
#include "results/results.h"

namespace velquist {
namespace {

using testing::ProgramTest;

Text Label(const char* count, const char* average, const char* best) {
  return Gbk(std::string("出现次数：") + count + "\r\n平均成绩：" + average +
             "\r\n最快成绩：" + best);
}

TEST(SummaryLabelTextTest, RecordsReadAsTheTileShowsThem) {
  struct Row {
    Text record;
    Text label;
  };
  const Row rows[] = {
      {"1234", Label("1", "1.23", "1.23")},
      {"12345,6789", Label("2", "9.56", "6.78")},
      // The fraction of a hundredth is dropped, never rounded.
      {"999", Label("1", "0.99", "0.99")},
      {"50", Label("1", "0.05", "0.05")},
      {"5", Label("1", "0.00", "0.00")},
      {"123456", Label("1", "123.45", "123.45")},
      // An empty piece is an entry of 0; a trailing comma adds none.
      {"1000,,2000", Label("3", "1.00", "0.00")},
      {"1000,2000,", Label("2", "1.50", "1.00")},
      {",", Label("1", "0.00", "0.00")},
      {"abc", Label("1", "0.00", "0.00")},
      {"", Label("0", "0.00", "0.00")},
      // Full-width digits from a hand-edited file read as digits.
      {Gbk("１２３４５,6789"), Label("2", "9.56", "6.78")},
      // The sum exceeds 32 bits and stays exact.
      {"2147483647,2147483647,1000", Label("3", "1431656.09", "1.00")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.record);
    EXPECT_EQ(SummaryLabelText(SummarizeRecord(r.record)), r.label);
  }
}

TEST(ScanRecordTest, ReadsTheSameEntriesAsSplittingAndConverting) {
  // Odd records as a hand-edited or foreign file may hold them: signs,
  // blanks, full-width forms, Chinese text whose trail byte is a comma, a
  // lone lead byte at the end.
  const std::string alphabet[] = {
      "1",       "7",       "0",     "9",    ",",    ",",
      ",",       "-",       "+",     " ",    "a",    Gbk("１"),
      Gbk("－"), Gbk("秒"), "\x81,", "\xA3", "\xFE", "99999999999"};
  std::mt19937 gen(7);
  std::uniform_int_distribution<size_t> pick(0, std::size(alphabet) - 1);
  std::uniform_int_distribution<int> length(0, 12);
  for (int round = 0; round < 5000; ++round) {
    std::string record;
    for (int k = length(gen); k > 0; --k) record += alphabet[pick(gen)];
    SCOPED_TRACE(::testing::PrintToString(record));
    int64_t count = 0, sum = 0;
    int32_t min = 0;
    for (const Text& piece : SplitText(record, ",")) {
      const int32_t v = TextToInt(piece);
      min = count == 0 ? v : std::min(min, v);
      ++count;
      sum += v;
    }
    const RecordTotals t = ScanRecord(record);
    ASSERT_EQ(t.count, count);
    ASSERT_EQ(t.sum, sum);
    ASSERT_EQ(t.min, min);
  }
}

TEST(SummarizeRecordTest, NegativeEntriesTruncateTowardZero) {
  // -15 ms and 0 ms: the mean of -0.75 hundredths truncates to 0, the best
  // of -1.5 hundredths to -1.
  const CaseSummary s = SummarizeRecord("-15,0");
  EXPECT_EQ(s.count, 2);
  EXPECT_EQ(s.average, 0);
  EXPECT_EQ(s.best, -1);
  EXPECT_EQ(SummarizeRecord("-2000,-1000").average, -150);
}

TEST(CentiTextTest, WritesHundredthsAsSecondsWithTwoDecimals) {
  const std::pair<int32_t, const char*> rows[] = {
      {0, "0.00"},
      {5, "0.05"},
      {56, "0.56"},
      {123, "1.23"},
      {956, "9.56"},
      {12345, "123.45"},
      {INT_MAX, "21474836.47"},
      // Negative values keep the sign in front of the whole number.
      {-5, "-0.05"},
      {-56, "-0.56"},
      {-123, "-1.23"},
      {-100, "-1.00"},
      {INT_MIN, "-21474836.48"},
  };
  for (const auto& [value, text] : rows) {
    SCOPED_TRACE(value);
    EXPECT_EQ(CentiText(value), text);
  }
}

class ScoreBookTest : public ProgramTest {
 protected:
  ScoreBookTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
  }
  Text TileText(CaseSet set, int n) {
    return tk_.GetText(p().tiles[set].labels[n]);
  }
};

TEST_F(ScoreBookTest, TileShowsItsOwnRecord) {
  p().score_book.Record(CaseSet::kPll, 3) = "12345,6789";
  RefreshTile(p(), CaseSet::kPll, 3);
  EXPECT_EQ(TileText(CaseSet::kPll, 3), Label("2", "9.56", "6.78"));
  // OLL 3 and OLL 60 (= PLL 3's place) are not PLL 3.
  EXPECT_EQ(TileText(CaseSet::kOll, 3), Label("0", "0.00", "0.00"));
}

TEST_F(ScoreBookTest, ResetAnsweredNoChangesNothing) {
  p().score_book[0] = "1234";
  p().score_book[77] = "2000";
  RefreshAllTiles(p());
  tk_.answers.push_back(Answer::kNo);
  ResetScores(p());
  ASSERT_EQ(tk_.messages.size(), 1u);
  EXPECT_EQ(tk_.messages[0].text, Gbk("请问您真的要重置成绩吗？"));
  EXPECT_EQ(tk_.messages[0].title, Gbk("请确认"));
  EXPECT_EQ(tk_.messages[0].kind, MessageKind::kQuestion);
  EXPECT_EQ(p().score_book[0], "1234");
  EXPECT_EQ(p().score_book[77], "2000");
  EXPECT_EQ(TileText(CaseSet::kOll, 1), Label("1", "1.23", "1.23"));
  EXPECT_EQ(TileText(CaseSet::kPll, 21), Label("1", "2.00", "2.00"));
}

TEST_F(ScoreBookTest, ResetAnsweredYesEmptiesEveryRecordAndTile) {
  for (int r = 0; r < kCaseCount; ++r) p().score_book[r] = "1000,2000";
  RefreshAllTiles(p());
  p().attempt.pending_result = 4321;
  tk_.SetText(Main(names::kResultLabel), "kept");
  // Each tile is written before the window gets to paint it.
  int calls = 0;
  tk_.on_process_events = [&] {
    ++calls;
    if (calls == 1) {
      EXPECT_EQ(TileText(CaseSet::kOll, 1), Label("0", "0.00", "0.00"));
      EXPECT_EQ(TileText(CaseSet::kOll, 2), Label("2", "1.50", "1.00"));
    }
  };
  tk_.answers.push_back(Answer::kYes);
  ResetScores(p());
  EXPECT_EQ(calls, kCaseCount);
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    for (int n = 1; n <= CaseCount(set); ++n) {
      SCOPED_TRACE(SetName(set) + CaseNumberText(n));
      EXPECT_EQ(p().score_book.Record(set, n), "");
      EXPECT_EQ(TileText(set, n), Label("0", "0.00", "0.00"));
    }
  }
  EXPECT_EQ(p().attempt.pending_result, 4321);
  EXPECT_EQ(tk_.GetText(Main(names::kResultLabel)), "kept");
}

}  // namespace
}  // namespace velquist
