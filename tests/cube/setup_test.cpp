// Every setup is checked on the sticker model the case pictures are drawn
// from, not on the solver's own piece model: a fault in either shows.
#include "cube/setup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cube/cube.h"
#include "cube/last_layer.h"

namespace velquist::cube {
namespace {

int Count(CaseSet set) { return set == CaseSet::kOll ? kOllCount : kPllCount; }

Cube PictureOf(CaseSet set, int n) {
  const CaseTable& t = BuiltInCaseTable();
  const auto& cases = set == CaseSet::kOll ? t.oll : t.pll;
  return CaseOf(ParseAlgorithm(cases[n - 1].algorithm).moves);
}

// What a setup leaves on a solved cube held as the pictures are: the case
// with the first two layers intact, up to U turns.
::testing::AssertionResult SetsUp(CaseSet set, int n,
                                  const std::string& setup) {
  const ParsedAlgorithm moves = ParseAlgorithm(setup);
  if (!moves.ok()) return ::testing::AssertionFailure() << moves.error;
  for (const char c : setup) {
    if (std::string("URFDLB2' ").find(c) == std::string::npos)
      return ::testing::AssertionFailure() << "not an outer turn: " << setup;
  }
  Cube cube;
  cube.Apply(moves.moves);
  if (cube.WithStandardCenters() != cube)
    return ::testing::AssertionFailure() << "centres moved: " << setup;
  if (!FirstTwoLayersSolved(cube))
    return ::testing::AssertionFailure() << "F2L broken: " << setup;
  const Cube want = PictureOf(set, n);
  const bool same =
      set == CaseSet::kOll
          ? OrientationClass(OrientationOf(cube)) ==
                OrientationClass(OrientationOf(want))
          : OrientationClass(OrientationOf(cube)) == SolvedOrientationClass() &&
                PermutationClass(PermutationOf(cube)) ==
                    PermutationClass(PermutationOf(want));
  if (!same)
    return ::testing::AssertionFailure()
           << (set == CaseSet::kOll ? "OLL " : "PLL ") << n << " not set up by "
           << setup;
  return ::testing::AssertionSuccess();
}

// The case's algorithm as the shipped hint file gives it (a PLL line is led
// by its name and a colon); the case table where no file was built.
std::string HintAlgorithm(CaseSet set, int n) {
  const std::string name = set == CaseSet::kOll ? "OLL" : "PLL";
  std::ifstream file(std::string(VELQUIST_APP_DIR) + "/" + name + "/" + name +
                     ".txt");
  std::string line;
  for (int i = 0; i < n && std::getline(file, line); ++i) {
  }
  if (!file) {
    const CaseTable& t = BuiltInCaseTable();
    return std::string((set == CaseSet::kOll ? t.oll : t.pll)[n - 1].algorithm);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const size_t colon = line.find("\xa3\xba");  // the colon in GBK
  return colon == std::string::npos ? line : line.substr(colon + 2);
}

// The setup, then the U turn, then the hint's algorithm: the last layer
// oriented (OLL) or solved up to a U turn (PLL).
::testing::AssertionResult AlgorithmSolves(CaseSet set, int n,
                                           const std::string& setup,
                                           const std::string& u_turn) {
  Cube cube;
  for (const std::string& part : {setup, u_turn, HintAlgorithm(set, n)})
    cube.Apply(ParseAlgorithm(part).moves);
  cube = cube.WithStandardCenters();
  const bool done =
      FirstTwoLayersSolved(cube) &&
      OrientationClass(OrientationOf(cube)) == SolvedOrientationClass() &&
      (set == CaseSet::kOll ||
       PermutationClass(PermutationOf(cube)) == SolvedPermutationClass());
  if (done) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << setup << " then (" << u_turn << ") then " << HintAlgorithm(set, n);
}

TEST(SetupTest, EveryCaseOfBothSetsAtManySeeds) {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    for (int n = 1; n <= Count(set); ++n) {
      const Algorithm undone =
          Inverse(ParseAlgorithm(HintAlgorithm(set, n)).moves);
      for (uint64_t seed : {1u, 2u, 77u, 2024u, 99991u}) {
        SetupRandom random(seed * 100 + static_cast<uint64_t>(n));
        std::string previous;
        for (int k = 0; k < 4; ++k) {
          const DrawnSetup drawn = RandomSetup(set, n, random, previous);
          EXPECT_TRUE(SetsUp(set, n, drawn.moves));
          EXPECT_NE(drawn.moves, previous) << "the same setup twice in a row";
          EXPECT_TRUE(ParseAlgorithm(drawn.moves).moves != undone)
              << "the algorithm undone: " << drawn.moves;
          EXPECT_LE(ParseAlgorithm(drawn.moves).moves.size(), 16u);
          EXPECT_TRUE(
              AlgorithmSolves(set, n, drawn.moves, UTurnText(drawn.u_turns)));
          previous = drawn.moves;
        }
      }
    }
  }
}

// Draws of one case differ: of 60 in a row at least half are distinct, and
// no ending of five moves comes in more than a fifth of them, so the
// driller learns the cube, not the setup.
TEST(SetupTest, DrawsOfOneCaseRarelyShareASetupOrItsEnding) {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    for (int n = 1; n <= Count(set); ++n) {
      SetupRandom random(static_cast<uint64_t>(n) * 31 + 7);
      std::map<std::string, int> setups, endings;
      std::string previous;
      for (int k = 0; k < 60; ++k) {
        previous = RandomSetup(set, n, random, previous).moves;
        ++setups[previous];
        size_t at = previous.size();
        for (int moves = 0; moves < 5 && at != std::string::npos; ++moves)
          at = at == 0 ? std::string::npos : previous.rfind(' ', at - 1);
        ++endings[at == std::string::npos ? previous : previous.substr(at + 1)];
      }
      EXPECT_GE(setups.size(), 30u) << n;
      for (const auto& [ending, times] : endings)
        EXPECT_LE(times, 12) << n << ": " << ending;
    }
  }
}

// The random instance covers the case: for OLL every order of the pieces
// can come (not only the one of the case's algorithm), for both sets every
// angle.
TEST(SetupTest, InstancesVaryPiecesAndAngles) {
  SetupRandom random(5);
  std::set<std::string> oll_orders;
  std::set<std::string> pll_states;
  for (int i = 0; i < 2000; ++i) {
    const CubieCube o = RandomInstance(CaseSet::kOll, 27, random);
    oll_orders.insert(std::string(o.cp.begin(), o.cp.begin() + 4));
    const CubieCube p = RandomInstance(CaseSet::kPll, 16, random);  // T
    std::string key(p.cp.begin(), p.cp.begin() + 4);
    key.insert(key.end(), p.ep.begin(), p.ep.begin() + 4);
    pll_states.insert(key);
  }
  EXPECT_EQ(oll_orders.size(), 24u);
  EXPECT_EQ(pll_states.size(), 16u);  // 4 angles before times 4 after
}

TEST(SetupTest, SetupOfASolvedLastLayerIsEmptyAndMovesRoundTrip) {
  SetupRandom random(3);
  EXPECT_TRUE(SetupMoves(CubieCube{}, random).empty());
  const std::vector<int> moves = {3, 0, 5, 2, 17, 10, 7};  // R U R' U' B' D2 F2
  const CubieCube state = Apply(CubieCube{}, moves);
  EXPECT_TRUE(SetupMoves(state, random).empty()) << "F2L broken: no setup";
  EXPECT_EQ(MovesText(moves), "R U R' U' B' D2 F2");
  EXPECT_EQ(Apply(state, InverseMoves(moves)), CubieCube{});
}

#ifndef _WIN32  // popen and the shell are POSIX
// The command-line tool prints what the library makes, one setup a line,
// and refuses what is not a case.
TEST(ScrambleToolTest, PrintsCountSetupsAndRefusesBadArguments) {
  const std::string tool = std::string(VELQUIST_APP_DIR) + "/velquist-scramble";
  auto run = [&](const std::string& args, int* status) {
    std::string out;
    FILE* f = popen((tool + " " + args + " 2>/dev/null").c_str(), "r");
    char buf[256];
    while (fgets(buf, sizeof buf, f) != nullptr) out += buf;
    *status = pclose(f);
    return out;
  };
  int status = 0;
  for (const auto& [set, n] :
       {std::pair{CaseSet::kOll, 1}, std::pair{CaseSet::kOll, 57},
        std::pair{CaseSet::kPll, 21}}) {
    const std::string name = set == CaseSet::kOll ? "OLL" : "PLL";
    const std::string out =
        run(name + " " + std::to_string(n) + " 5 --seed 9", &status);
    EXPECT_EQ(status, 0);
    std::vector<std::string> lines;
    for (size_t at = 0, nl; (nl = out.find('\n', at)) != std::string::npos;
         at = nl + 1)
      lines.push_back(out.substr(at, nl - at));
    ASSERT_EQ(lines.size(), 5u) << out;
    for (const std::string& line : lines) EXPECT_TRUE(SetsUp(set, n, line));
    EXPECT_EQ(run(name + " " + std::to_string(n) + " 5 --seed 9", &status), out)
        << "a seed gives the same setups";
  }
  // --angle: a tab and the U turn after which the hint's algorithm solves.
  for (const auto& [set, n] :
       {std::pair{CaseSet::kOll, 33}, std::pair{CaseSet::kPll, 7}}) {
    const std::string name = set == CaseSet::kOll ? "OLL" : "PLL";
    const std::string out =
        run(name + " " + std::to_string(n) + " 12 --angle --seed 4", &status);
    EXPECT_EQ(status, 0);
    std::set<std::string> turns;
    int lines = 0;
    for (size_t at = 0, nl; (nl = out.find('\n', at)) != std::string::npos;
         at = nl + 1, ++lines) {
      const std::string line = out.substr(at, nl - at);
      const size_t tab = line.find('\t');
      ASSERT_NE(tab, std::string::npos) << line;
      const std::string turn = line.substr(tab + 1);
      EXPECT_TRUE(turn == "" || turn == "U" || turn == "U2" || turn == "U'");
      EXPECT_TRUE(AlgorithmSolves(set, n, line.substr(0, tab), turn));
      turns.insert(turn);
    }
    EXPECT_EQ(lines, 12);
    EXPECT_GT(turns.size(), 1u) << "the angle never changes";
  }
  // --lengths: a count per length, then the mean; none over 16.
  const std::string lengths = run("--lengths PLL 500 --seed 2", &status);
  EXPECT_EQ(status, 0);
  int total = 0;
  for (size_t at = 0, nl; (nl = lengths.find('\n', at)) != std::string::npos;
       at = nl + 1) {
    const std::string line = lengths.substr(at, nl - at);
    if (line.rfind("mean\t", 0) == 0) continue;
    const int length = std::stoi(line);
    EXPECT_GE(length, 1) << line;
    EXPECT_LE(length, 16) << line;
    total += std::stoi(line.substr(line.find('\t') + 1));
  }
  EXPECT_EQ(total, 500) << lengths;
  for (const char* bad :
       {"OLL 58", "PLL 0", "oll 3", "OLL", "PLL 3 x", "OLL 3 2 --seed",
        "OLL 3 2 --seed -1", "--lengths OLL", "--lengths OLL 5 --angle",
        "--lengths XLL 5"}) {
    EXPECT_EQ(run(bad, &status), "") << bad;
    EXPECT_NE(status, 0) << bad;
  }
}
#endif

}  // namespace
}  // namespace velquist::cube
