#include "verify.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model.h"
#include "pictures.h"

namespace velquist::casegen {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

Cube CaseOfText(std::string_view algorithm) {
  ParsedAlgorithm parsed = ParseAlgorithm(algorithm);
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  return CaseOf(parsed.moves);
}

TEST(VerifyTest, BuiltInTableHolds) {
  std::vector<std::string> errors = VerifyCaseTable(BuiltInCaseTable());
  EXPECT_TRUE(errors.empty()) << Joined(errors);
}

TEST(VerifyTest, ClassCountsMatchTheKnownCaseCounts) {
  EXPECT_EQ(AllOrientationClasses().size(), 58u);  // 57 OLL + solved
  EXPECT_EQ(AllPermutationClasses().size(), 22u);  // 21 PLL + solved
}

// A copy of the built-in table that a test can damage.
struct Table {
  std::vector<CaseEntry> oll, pll;
  Table()
      : oll(BuiltInCaseTable().oll.begin(), BuiltInCaseTable().oll.end()),
        pll(BuiltInCaseTable().pll.begin(), BuiltInCaseTable().pll.end()) {}
  CaseTable View() const { return {oll, pll}; }
};

TEST(VerifyTest, RejectsFaultyTables) {
  const struct {
    const char* fault;
    std::function<void(Table&)> damage;
    const char* expected;
  } kCases[] = {
      {"unreadable", [](Table& t) { t.oll[4].algorithm = "R U R' Q"; },
       "OLL 5 \"R U R' Q\": cannot read it: unknown move 'Q' at position 8"},
      {"breaks F2L", [](Table& t) { t.oll[9].algorithm = "R U R'"; },
       "OLL 10 \"R U R'\": does not keep the first two layers"},
      {"same case after a U turn",
       [](Table& t) { t.oll[1].algorithm = "U R U2 R2 F R F' U2 R' F R F'"; },
       "shows the same case as OLL 1 (up to a U turn)"},
      {"nothing to orient", [](Table& t) { t.oll[56].algorithm = "U2"; },
       "OLL 57 \"U2\": its case is already solved"},
      {"ends upside down",
       [](Table& t) { t.oll[44].algorithm = "F R U R' U' F' x2"; },
       "leaves the cube turned other than about the vertical axis"},
      {"entry lost", [](Table& t) { t.oll.pop_back(); },
       "OLL table has 56 entries, expected 57"},
      {"entry lost", [](Table& t) { t.oll.pop_back(); },
       "OLL: 1 of the 58 classes (solved included) have no algorithm"},
      {"PLL that orients",
       [](Table& t) { t.pll[8].algorithm = "F R U R' U' F'"; },
       "PLL 9 (H) \"F R U R' U' F'\": changes the orientation"},
      {"same PLL after U turns",
       [](Table& t) { t.pll[17].algorithm = "U M2 U M U2 M' U M2 U'"; },
       "PLL 18 (Ub) \"U M2 U M U2 M' U M2 U'\": shows the same case as PLL 17"},
      {"rows swapped",
       [](Table& t) { std::swap(t.pll[2].algorithm, t.pll[3].algorithm); },
       "PLL 3 (E) \"R' U' F' R U R' U' R' F R2 U' R' U' R U R' U R\": the "
       "case does not move 4 corners and 0 edges as E does"},
      {"names out of order",
       [](Table& t) { std::swap(t.pll[19].name, t.pll[20].name); },
       "PLL 21 (Y) \"M' U M2 U M2 U M' U2 M2\": names out of order"},
  };
  for (const auto& c : kCases) {
    Table table;
    c.damage(table);
    const std::string errors = Joined(VerifyCaseTable(table.View()));
    EXPECT_NE(errors.find(c.expected), std::string::npos) << c.fault << ":\n"
                                                          << errors;
  }
}

TEST(VerifyTest, AcceptsTurnsAroundAnAlgorithm) {
  Table table;
  table.pll[15].algorithm = "U R U R' U' R' F R2 U' R' U' R U R' F' U2 y";
  table.oll[44].algorithm = "U' F R U R' U' F'";
  std::vector<std::string> errors = VerifyCaseTable(table.View());
  EXPECT_TRUE(errors.empty()) << Joined(errors);
}

// The picture as text, sampled at each sticker: the back bar on top, the
// front bar at the bottom. 'Y' yellow, '.' grey; G O B R for PLL colours.
std::vector<std::string> Sketch(const Image& image) {
  std::vector<std::string> rows(5, std::string(5, ' '));
  auto put = [&](int row, int col, Vec p, Vec n) {
    Point c = StickerCenter(p, n);
    // Off the middle of a top sticker, where no arrow runs.
    if (n == kUp) c = {c.x - 12, c.y - 6};
    const char* letters = " -Y.GBORW";
    rows[row][col] =
        letters[image.At(static_cast<int>(c.x), static_cast<int>(c.y))];
  };
  for (int i = -1; i <= 1; ++i) {
    put(0, i + 2, {i, 1, -1}, kBack);
    put(4, i + 2, {i, 1, 1}, kFront);
    put(i + 2, 0, {-1, 1, i}, kLeft);
    put(i + 2, 4, {1, 1, i}, kRight);
    for (int j = -1; j <= 1; ++j) put(j + 2, i + 2, {i, 1, j}, kUp);
  }
  return rows;
}

TEST(CasePictureTest, ShowsTheTopWithTheFrontAtTheBottom) {
  // After U the front stickers have gone left and the right ones come front.
  EXPECT_EQ(Sketch(DrawPllPicture(CaseOfText("U'"))),
            (std::vector<std::string>{" RRR ",  //
                                      "GYYYB",  //
                                      "GYYYB",  //
                                      "GYYYB",  //
                                      " OOO "}));
  // Sune: oriented corner front left, the front right corner's yellow faces
  // front, the back right one's faces right.
  EXPECT_EQ(Sketch(DrawOllPicture(CaseOfText("R U R' U R U2 R'"))),
            (std::vector<std::string>{" Y.. ",  //
                                      "..Y.Y",  //
                                      ".YYY.",  //
                                      ".YY..",  //
                                      " ..Y "}));
  // T perm: headlights on the left, left and right edges swapped.
  EXPECT_EQ(Sketch(DrawPllPicture(
                CaseOfText("R U R' U' R' F R2 U' R' U' R U R' F'"))),
            (std::vector<std::string>{" BBO ",  //
                                      "RYYYG",  //
                                      "OYYYR",  //
                                      "RYYYB",  //
                                      " GGO "}));
}

TEST(CasePictureTest, ArrowsFollowThePieces) {
  auto moves = [](std::string_view algorithm) {
    std::set<std::pair<std::string, std::string>> result;
    auto name = [](Vec p) {
      std::string s = "U";
      if (p.z != 0) s += p.z > 0 ? "F" : "B";
      if (p.x != 0) s += p.x > 0 ? "R" : "L";
      return s;
    };
    for (const PieceMove& m : PieceMovesOf(CaseOfText(algorithm))) {
      result.insert({name(m.from), name(m.to)});
    }
    return result;
  };
  using Moves = std::set<std::pair<std::string, std::string>>;
  EXPECT_EQ(
      moves("R U R' U' R' F R2 U' R' U' R U R' F'"),
      (Moves{{"UFR", "UBR"}, {"UBR", "UFR"}, {"UL", "UR"}, {"UR", "UL"}}));
  EXPECT_EQ(moves("M2 U M2 U2 M2 U M2"),
            (Moves{{"UF", "UB"}, {"UB", "UF"}, {"UL", "UR"}, {"UR", "UL"}}));
  // This Z algorithm also turns the last layer a quarter; the arrows leave
  // that turn out rather than send every corner round.
  EXPECT_EQ(moves("M' U M2 U M2 U M' U2 M2"),
            (Moves{{"UF", "UL"}, {"UL", "UF"}, {"UB", "UR"}, {"UR", "UB"}}));
  // U perms: the back edge stays, the others cycle one way or the other.
  const Moves ua = moves("M2 U M U2 M' U M2");
  const Moves ub = moves("M2 U' M U2 M' U' M2");
  EXPECT_EQ(ua.size(), 3u);
  for (const auto& [from, to] : ua) {
    EXPECT_NE(from, "UB");
    EXPECT_TRUE(ub.contains({to, from})) << from << " " << to;
  }
}

}  // namespace
}  // namespace velquist::casegen
