#include "training/case_drawing.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fixture.h"
#include "training/random_draw.h"

namespace velquist {
namespace {

using testing::ProgramTest;

class CaseDrawingTest : public ProgramTest {
 protected:
  CaseDrawingTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
  }
  void Exclude(CaseSet set, int number, bool excluded = true) {
    tk_.SetChecked(p().tiles[set].checks[number], excluded);
  }
  // Trains `set`; the real-frequency box as given.
  void Train(CaseSet set, bool real_frequency) {
    tk_.SetChecked(
        set == CaseSet::kOll ? p().main.radio_oll : p().main.radio_pll, true);
    tk_.SetChecked(p().main.real_frequency, real_frequency);
  }
};

TEST_F(CaseDrawingTest, GeneratorSteps) {
  p().draw.random_state = 0;
  EXPECT_EQ(NextRandom(p()), 38);
  EXPECT_EQ(NextRandom(p()), 7719);
  EXPECT_EQ(NextRandom(p()), 21238);
  // The state wraps modulo 2^32.
  p().draw.random_state = 0xFFFFFFFFu;
  EXPECT_EQ(NextRandom(p()),
            static_cast<int32_t>(((0xFFFFFFFFu * 214013u + 2531011u) >> 16) &
                                 0x7FFF));

  p().draw.random_state = 0;
  EXPECT_EQ(RandomInRange(p(), 1, 215), 39);
  EXPECT_EQ(RandomInRange(p(), 1, 17), 2);
  EXPECT_EQ(RandomInRange(p(), 0, 1), 0);
  // A one-number range leaves the generator where it is.
  const uint32_t state = p().draw.random_state;
  EXPECT_EQ(RandomInRange(p(), 7, 7), 7);
  EXPECT_EQ(p().draw.random_state, state);
}

TEST_F(CaseDrawingTest, ReseedTakesTheCounterAndKeepsSeedsApart) {
  struct Row {
    uint32_t uptime, counter, seed, next_counter;
  };
  const Row rows[] = {
      {1000000, 0, 1000000, 164},
      {1000000, 164, 1000164, 164 + 228 + 100},
      {0xFFFFFFF0u, 0x20, 0x10, 0x20 + 0x10 + 100},  // sum wraps
  };
  for (const Row& r : rows) {
    tk_.uptime = r.uptime;
    p().draw.seed_counter = r.counter;
    Reseed(p());
    EXPECT_EQ(p().draw.random_state, r.seed);
    EXPECT_EQ(p().draw.seed_counter, r.next_counter);
  }
}

// A fresh program at uptime 0 seeds the generator with 0 (38, 7719, 21238).
TEST_F(CaseDrawingTest, DrawsFromSeedZero) {
  struct Row {
    CaseSet set;
    bool real_frequency;
    std::vector<int> excluded;
    int expected;
  };
  const Row rows[] = {
      {CaseSet::kOll, false, {}, 39},    // 1 + 38 mod 57
      {CaseSet::kPll, false, {}, 18},    // 1 + 38 mod 21
      {CaseSet::kOll, true, {}, 5},      // F 39, k 2, b 0
      {CaseSet::kPll, true, {}, 11},     // F 39: the last cell of Jb
      {CaseSet::kOll, true, {5, 6}, 5},  // exclusions ignored
      {CaseSet::kOll, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 49},  // entry 39
      {CaseSet::kPll, false, {18}, 20},  // entry 1 + 38 mod 20
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(SetName(r.set)) + std::to_string(r.expected));
    Start();
    tk_.uptime = 0;
    Train(r.set, r.real_frequency);
    for (int n : r.excluded) Exclude(r.set, n);
    DrawCase(p());
    EXPECT_EQ(p().attempt.current_case, (CaseRef{r.set, r.expected}));
    EXPECT_TRUE(p().attempt.drew_case);
    const std::string name = SetName(r.set);
    EXPECT_EQ(tk_.GetPicture(p().main.case_picture),
              name + CaseNumberText(r.expected));
    EXPECT_EQ(tk_.GetPicture(p().main.case_picture),
              tk_.GetPicture(p().tiles[r.set].pictures[r.expected]));
    EXPECT_EQ(tk_.GetText(p().main.hint_edit),
              "hint " + name + " " + std::to_string(r.expected));
    EXPECT_EQ(p().draw.seed_counter, 100u);
  }
}

TEST_F(CaseDrawingTest, SingleIncludedCaseIsDrawnWithoutAStep) {
  for (int n = 1; n <= kOllCount; ++n) Exclude(CaseSet::kOll, n, n != 12);
  Train(CaseSet::kOll, false);
  for (uint32_t uptime : {0u, 12345u, 0xFFFFFFFFu}) {
    tk_.uptime = uptime;
    const uint32_t seed = uptime + p().draw.seed_counter;
    DrawCase(p());
    EXPECT_EQ(p().attempt.current_case, (CaseRef{CaseSet::kOll, 12}));
    EXPECT_EQ(p().draw.random_state, seed);
  }
}

TEST_F(CaseDrawingTest, NeitherSetSelectedEndsTheProgram) {
  tk_.SetChecked(p().main.radio_oll, false);
  tk_.SetChecked(p().main.radio_pll, false);
  DrawCase(p());
  ASSERT_EQ(tk_.messages.size(), 1u);
  EXPECT_EQ(tk_.messages[0].text,
            Gbk("训练项目中的OLL和PLL都没有被选中，程序认为出现了BUG，"
                "在您点击确定之后将会关闭！"));
  EXPECT_EQ(tk_.messages[0].title, Gbk("严重错误！"));
  EXPECT_EQ(tk_.messages[0].kind, MessageKind::kError);
  EXPECT_TRUE(tk_.Ending());
  EXPECT_EQ(p().attempt.current_case.number, 0);
  EXPECT_FALSE(p().attempt.drew_case);
  EXPECT_TRUE(tk_.GetPicture(p().main.case_picture).empty());
}

// Every path through a weighted table: the ranges it asked for, in order,
// and the case it gave.
struct TablePath {
  std::vector<std::pair<int32_t, int32_t>> ranges;
  int result = 0;
};

std::vector<TablePath> AllPaths(int (*table)(const RangeDraw&)) {
  std::vector<TablePath> out;
  std::vector<int32_t> prefix;
  for (;;) {
    TablePath path;
    std::vector<int32_t> picks;
    path.result = table([&](int32_t a, int32_t b) {
      const int32_t v = picks.size() < prefix.size() ? prefix[picks.size()] : a;
      path.ranges.push_back({a, b});
      picks.push_back(v);
      return v;
    });
    out.push_back(path);
    // Odometer: the last draw that has a value left moves on.
    while (!picks.empty() &&
           picks.back() == path.ranges[picks.size() - 1].second)
      picks.pop_back();
    if (picks.empty()) break;
    ++picks.back();
    prefix = picks;
  }
  return out;
}

// Each case's chance, in units of 1 / `total`.
std::map<int, double> Weights(const std::vector<TablePath>& paths,
                              double total) {
  std::map<int, double> w;
  for (const TablePath& path : paths) {
    double chance = total;
    for (auto [a, b] : path.ranges) chance /= b - a + 1;
    w[path.result] += chance;
  }
  return w;
}

TEST_F(CaseDrawingTest, OllFrequencyTableHoldsEveryCaseOnceWithItsWeight) {
  const std::vector<TablePath> paths = AllPaths(OllFrequencyTable);
  const std::set<int> rare = {1, 21, 55, 56, 57};
  std::map<int, double> weights = Weights(paths, 215);
  ASSERT_EQ(weights.size(), 57u);
  for (int n = 1; n <= 57; ++n) {
    const double expected = n == 20 ? 1 : rare.count(n) ? 2 : 4;
    EXPECT_NEAR(weights[n], expected, 1e-9) << "OLL " << n;
  }
  // F first, then k, then b; each case's cell is a single (k, b) under a
  // run of F values, so no case stands twice.
  std::map<int, std::set<std::vector<std::pair<int32_t, int32_t>>>> shapes;
  for (const TablePath& path : paths) {
    EXPECT_EQ(path.ranges.front(), std::make_pair(1, 215));
    shapes[path.result].insert(path.ranges);
  }
  for (const auto& [n, s] : shapes) EXPECT_EQ(s.size(), 1u) << "OLL " << n;
  EXPECT_EQ(shapes[20].begin()->size(), 1u);  // F = 215 alone
  EXPECT_EQ(shapes[3].begin()->back(), std::make_pair(0, 1));
}

// Every F from 1 to 71, each a single draw: the count of F values that give
// a case is its weight in a real solve (out of 72, less the PLL skip).
TEST_F(CaseDrawingTest, PllFrequencyTableGivesTheRealWeightsOutOf71) {
  const std::vector<TablePath> paths = AllPaths(PllFrequencyTable);
  ASSERT_EQ(paths.size(), 71u);
  std::map<std::string, int> weights;
  const char* names[] = {"Aa", "Ab", "E",  "F",  "Ga", "Gb", "Gc",
                         "Gd", "H",  "Ja", "Jb", "Na", "Nb", "Ra",
                         "Rb", "T",  "Ua", "Ub", "V",  "Y",  "Z"};
  for (const TablePath& path : paths) {
    ASSERT_EQ(path.ranges.size(), 1u);
    EXPECT_EQ(path.ranges.front(), std::make_pair(1, 71));
    ASSERT_GE(path.result, 1);
    ASSERT_LE(path.result, 21);
    ++weights[names[path.result - 1]];
  }
  const std::map<std::string, int> real = {
      {"Aa", 4}, {"Ab", 4}, {"E", 2},  {"F", 4},  {"Ga", 4}, {"Gb", 4},
      {"Gc", 4}, {"Gd", 4}, {"H", 1},  {"Ja", 4}, {"Jb", 4}, {"Na", 1},
      {"Nb", 1}, {"Ra", 4}, {"Rb", 4}, {"T", 4},  {"Ua", 4}, {"Ub", 4},
      {"V", 4},  {"Y", 4},  {"Z", 2}};
  EXPECT_EQ(weights, real);
}

}  // namespace
}  // namespace velquist
