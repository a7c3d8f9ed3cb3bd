/*
 * Tests the notation parser and the cube model built on it. Accepted spellings must map to the
 * expected axis, layer mask and quarter-turn count, and malformed text must be rejected with no
 * moves. Single moves must carry a sticker where standard notation puts it; every move must have
 * order 4; wide, slice and rotation moves must equal their compositions. Every built-in table
 * algorithm must be undone by its inverse. The helpers build cubes from text and record a test
 * failure when the text does not parse.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "model.h"

namespace velquist::casegen {
namespace {

// A parse failure is recorded but the moves are still returned, so the calling test goes on.
Algorithm Parse(std::string_view text) {
  ParsedAlgorithm parsed = ParseAlgorithm(text);
  EXPECT_TRUE(parsed.ok()) << text << ": " << parsed.error;
  return parsed.moves;
}

Cube After(std::string_view text) {
  Cube cube;
  cube.Apply(Parse(text));
  return cube;
}

// Applies the whole algorithm again and again until the cube is back to solved, giving the count,
// or -1 if that takes more than 1000 repetitions; for "R U R' U'" it returns 6.
int Order(std::string_view text) {
  const Algorithm algorithm = Parse(text);
  Cube cube;
  for (int n = 1; n <= 1000; ++n) {
    cube.Apply(algorithm);
    if (cube == Cube()) return n;
  }
  return -1;
}

// The third field counts quarter turns in one fixed sense per axis, so a prime is 3, and L, M and
// b, which turn the other way, are written with 3 as well.
constexpr Move kR{Axis::kX, kLayerPos, 1};
constexpr Move kU{Axis::kY, kLayerPos, 1};
constexpr Move kRi{Axis::kX, kLayerPos, 3};
constexpr Move kUi{Axis::kY, kLayerPos, 3};

// "R2'" and "R'2" give the same half turn as "R2", since a half turn is its own inverse.
TEST(ParseAlgorithmTest, ReadsEverySpelling) {
  constexpr uint8_t kWideR = kLayerPos | kLayerMid;
  constexpr uint8_t kWideL = kLayerNeg | kLayerMid;
  const struct {
    std::string_view text;
    Algorithm expected;
  } kCases[] = {
      {"R", {kR}},
      {"R'", {kRi}},
      {"R2", {{Axis::kX, kLayerPos, 2}}},
      {"R2'", {{Axis::kX, kLayerPos, 2}}},
      {"R'2", {{Axis::kX, kLayerPos, 2}}},
      {"L", {{Axis::kX, kLayerNeg, 3}}},
      {"D'", {{Axis::kY, kLayerNeg, 1}}},
      {"B2", {{Axis::kZ, kLayerNeg, 2}}},
      {"r", {{Axis::kX, kWideR, 1}}},
      {"Rw", {{Axis::kX, kWideR, 1}}},
      {"Lw'", {{Axis::kX, kWideL, 1}}},
      {"l2", {{Axis::kX, kWideL, 2}}},
      {"b", {{Axis::kZ, kLayerNeg | kLayerMid, 3}}},
      {"M", {{Axis::kX, kLayerMid, 3}}},
      {"E'", {{Axis::kY, kLayerMid, 1}}},
      {"S", {{Axis::kZ, kLayerMid, 1}}},
      {"x", {{Axis::kX, kAllLayers, 1}}},
      {"y'", {{Axis::kY, kAllLayers, 3}}},
      {"z2", {{Axis::kZ, kAllLayers, 2}}},
      {"  (R U)  [R' U']\t", {kR, kU, kRi, kUi}},
      {"RUR'U'", {kR, kU, kRi, kUi}},
      {"", {}},
  };
  for (const auto& c : kCases) {
    ParsedAlgorithm parsed = ParseAlgorithm(c.text);
    EXPECT_TRUE(parsed.ok()) << c.text << ": " << parsed.error;
    EXPECT_EQ(parsed.moves, c.expected) << c.text;
  }
}

TEST(ParseAlgorithmTest, RejectsWhatIsNotNotation) {
  for (std::string_view text :
       {"R Q", "R''", "R22", "R3", "rw", "Mw", "xw", "R U,", "R w", "R-"}) {
    ParsedAlgorithm parsed = ParseAlgorithm(text);
    EXPECT_FALSE(parsed.ok()) << text;
    EXPECT_TRUE(parsed.moves.empty()) << text;
  }
  // The position is counted from 1: 'Q' is the fifth character of "R U Q".
  EXPECT_EQ(ParseAlgorithm("R U Q").error, "unknown move 'Q' at position 5");
}

// Pins the model to standard notation: where one turn carries a sticker.
TEST(CubeTest, MovesTurnTheStandardWay) {
  const struct {
    std::string_view move;
    Vec from_position, from_normal, to_position, to_normal;
  } kCases[] = {
      {"R", {1, 0, 1}, kFront, {1, 1, 0}, kUp},       // front to top
      {"L", {-1, 1, 0}, kUp, {-1, 0, 1}, kFront},     // top to front
      {"M", {0, 1, 0}, kUp, {0, 0, 1}, kFront},       // like L
      {"x", {0, 0, 1}, kFront, {0, 1, 0}, kUp},       // like R
      {"U", {0, 1, 1}, kFront, {-1, 1, 0}, kLeft},    // front to left
      {"D", {0, -1, 1}, kFront, {1, -1, 0}, kRight},  // front to right
      {"E", {0, 0, 1}, kFront, {1, 0, 0}, kRight},    // like D
      {"y", {0, 0, 1}, kFront, {-1, 0, 0}, kLeft},    // like U
      {"F", {0, 1, 1}, kUp, {1, 0, 1}, kRight},       // top to right
      {"B", {0, 1, -1}, kUp, {-1, 0, -1}, kLeft},     // top to left
      {"S", {0, 1, 0}, kUp, {1, 0, 0}, kRight},       // like F
      {"z", {0, 1, 0}, kUp, {1, 0, 0}, kRight},       // like F
  };
  // The sticker now at the target place must carry the home colour of the face it started on,
  // which shows it came from there.
  for (const auto& c : kCases) {
    EXPECT_EQ(After(c.move).At(c.to_position, c.to_normal),
              HomeColor(c.from_normal))
        << c.move;
  }
}

TEST(CubeTest, MoveOrders) {
  for (std::string_view move : {"U", "D", "F", "B", "L", "R", "u", "d", "f",
                                "b", "l", "r", "M", "E", "S", "x", "y", "z"}) {
    const std::string m(move);
    EXPECT_EQ(Order(m), 4) << m;
    // A double turn must equal two quarter turns, and a turn followed by its prime must restore
    // the solved cube.
    EXPECT_EQ(After(m + "2"), After(m + " " + m)) << m;
    EXPECT_EQ(After(m + " " + m + "'"), Cube()) << m;
  }
  EXPECT_EQ(Order("R U R' U'"), 6);
  EXPECT_EQ(Order("R U"), 105);
}

TEST(CubeTest, WideSliceAndRotationRelations) {
  const struct {
    std::string_view a, b;
  } kCases[] = {
      {"r", "R M'"},   {"l", "L M"},    {"u", "U E'"},    {"d", "D E"},
      {"f", "F S"},    {"b", "B S'"},   {"x", "R M' L'"}, {"y", "U E' D'"},
      {"z", "F S B'"}, {"x U x'", "F"}, {"y R y'", "B"},  {"z U z'", "L"},
  };
  for (const auto& c : kCases) EXPECT_EQ(After(c.a), After(c.b)) << c.a;
}

TEST(CubeTest, InverseUndoesEveryTableAlgorithm) {
  const CaseTable& table = BuiltInCaseTable();
  for (auto entries : {table.oll, table.pll}) {
    for (const CaseEntry& e : entries) {
      const Algorithm algorithm = Parse(e.algorithm);
      Cube cube;
      cube.Apply(algorithm);
      cube.Apply(Inverse(algorithm));
      EXPECT_EQ(cube, Cube()) << e.algorithm;
    }
  }
}

TEST(CubeTest, StandardCentersUndoAWholeCubeTurn) {
  // WithStandardCenters undoes whole-cube turns only; after "R y" the R turn remains, so the cube
  // stays unsolved.
  EXPECT_EQ(After("y").WithStandardCenters(), Cube());
  EXPECT_EQ(After("x' z2").WithStandardCenters(), Cube());
  EXPECT_NE(After("R y").WithStandardCenters(), Cube());
}

}  // namespace
}  // namespace velquist::casegen
