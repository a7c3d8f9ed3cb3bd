#include "training/slow_case_draw.h"

#include <gtest/gtest.h>

#include <map>

#include "fixture.h"
#include "training/case_drawing.h"

namespace velquist {
namespace {

using testing::ProgramTest;
// Weights in sixteenths, worked by hand from the rule.
TEST(SlowCaseWeightsTest, ExactWeightsOnFixedRecords) {
  struct Row {
    std::vector<Text> records;
    std::vector<int32_t> weights;
  };
  const Row rows[] = {
      // Case means 20000, 5000, 12000, -, 5000, 8000: the set's mean is
      // 10000. Ratios 2 (64), 0.5 (4), 1.2 (16 × 1.44 = 23.04 → 23), no
      // time (64), 0.5 (4), 0.8 (16 × 0.64 = 10.24 → 10).
      {{"20000", "5000", "12000", "", "4000,6000", "8000"},
       {64, 4, 23, 64, 4, 10}},
      // Means 40000, 1000, 10000 (set 17000): 2.35 clamps to 4 (64), 0.06
      // clamps to 1/4 (4), 0.588² = 0.346 → 5.54 → 6.
      {{"40000", "1000", "", "19000,1000"}, {64, 4, 64, 6}},
      // All as fast as each other: 16 each; one untried still 64.
      {{"9000", "8000,10000", ""}, {16, 16, 64}},
      // Nothing tried yet: all alike.
      {{"", "", ""}, {64, 64, 64}},
      // Pieces without a number read as 0, as on the tiles: no usable
      // average, so every case with entries weighs the same.
      {{"abc", ",", ""}, {16, 16, 64}},
      // A comma right after a GBK lead byte is part of its character, as for
      // the tiles: the first record is one entry of 0 (mean 0, set 1000).
      {{"\xB0,1000", "2000"}, {4, 64}},
  };
  for (const Row& r : rows) EXPECT_EQ(SlowCaseWeights(r.records), r.weights);
}

TEST(SlowCaseWeightsTest, EachCaseTakesExactlyItsWeightInCells) {
  const std::vector<int> included = {2, 7, 30, 41};
  const std::vector<int32_t> weights = {64, 4, 23, 10};
  std::map<int, int32_t> cells;
  for (int32_t f = 1; f <= 101; ++f) ++cells[CaseOfCell(included, weights, f)];
  EXPECT_EQ(cells,
            (std::map<int, int32_t>{{2, 64}, {7, 4}, {30, 23}, {41, 10}}));
}

class SlowCaseDrawTest : public ProgramTest {
 protected:
  SlowCaseDrawTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
    tk_.Click(Main(names::kRadioOll));
    tk_.Click(Main(names::kMenuSlowCases));
  }
  void Exclude(CaseSet set, int number) {
    tk_.SetChecked(p().tiles[set].checks[number], true);
  }
  Text& Record(CaseSet set, int number) {
    return p().score_book.Record(set, number);
  }
};

// Only OLL 1 (slow) and OLL 2 (fast) included: over many draws OLL 1 comes
// about 16 times as often (64 : 4), and no excluded case ever comes.
TEST_F(SlowCaseDrawTest, DrawsTheSlowCaseMoreOftenAndOnlyIncludedCases) {
  for (int c = 3; c <= 57; ++c) Exclude(CaseSet::kOll, c);
  Record(CaseSet::kOll, 1) = "20000";
  Record(CaseSet::kOll, 2) = "5000";
  std::map<int, int> seen;
  for (int i = 0; i < 6800; ++i) {
    tk_.uptime += 37;
    DrawCase(p());
    ASSERT_EQ(p().attempt.current_case.set, CaseSet::kOll);
    ++seen[p().attempt.current_case.number];
  }
  ASSERT_EQ(seen.size(), 2u);
  // 6800 × 64/68 = 6400 expected; the generator's low bits are not perfect.
  EXPECT_NEAR(seen[1], 6400, 250);
  EXPECT_NEAR(seen[2], 400, 250);
}

// The real-frequency box still decides and ignores the exclusions: from
// seed 0 the real-frequency OLL draw gives OLL 5.
TEST_F(SlowCaseDrawTest, RealFrequencyStillDecides) {
  Exclude(CaseSet::kOll, 5);
  tk_.Click(Main(names::kRealFrequency));
  tk_.uptime = 0;
  p().draw.seed_counter = 0;
  DrawCase(p());
  EXPECT_EQ(p().attempt.current_case.number, 5);
}

// A set whose every case was excluded during a countdown still shows a case.
TEST_F(SlowCaseDrawTest, EmptyIncludedListDrawsFromTheWholeSet) {
  for (int c = 1; c <= 57; ++c) Exclude(CaseSet::kOll, c);
  DrawCase(p());
  EXPECT_GE(p().attempt.current_case.number, 1);
  EXPECT_LE(p().attempt.current_case.number, 57);
}

}  // namespace
}  // namespace velquist
