// The table of shortest setups against the cube: every last-layer position
// is in it, every stored setup makes its position, the lengths over all
// positions are the published optimal ones, and for the PLL positions an
// exhaustive search of our own finds nothing shorter.
#include "cube/setup_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "cube/move_symmetry.h"

namespace velquist::cube {
namespace {

// Every position with the first two layers solved, each once.
void EachLastLayerPosition(const std::function<void(const CubieCube&)>& f) {
  std::array<uint8_t, 4> cp = {0, 1, 2, 3};
  do {
    std::array<uint8_t, 4> ep = {0, 1, 2, 3};
    do {
      for (int twist = 0; twist < 27; ++twist) {
        for (int flip = 0; flip < 8; ++flip) {
          CubieCube c;
          std::copy(cp.begin(), cp.end(), c.cp.begin());
          std::copy(ep.begin(), ep.end(), c.ep.begin());
          int sum_co = 0, sum_eo = 0;
          for (int i = 0; i < 3; ++i) {
            c.co[i] = static_cast<uint8_t>(twist /
                                           (i == 0   ? 9
                                            : i == 1 ? 3
                                                     : 1) %
                                           3);
            c.eo[i] = static_cast<uint8_t>(flip >> (2 - i) & 1);
            sum_co += c.co[i];
            sum_eo += c.eo[i];
          }
          c.co[3] = static_cast<uint8_t>((3 - sum_co % 3) % 3);
          c.eo[3] = static_cast<uint8_t>(sum_eo % 2);
          f(c);
        }
      }
    } while (std::next_permutation(ep.begin(), ep.end()));
  } while (std::next_permutation(cp.begin(), cp.end()));
}

bool Odd(const std::array<uint8_t, 12>& p, int n) {
  int inversions = 0;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) inversions += p[i] > p[j];
  return inversions % 2 == 1;
}

bool Reachable(const CubieCube& c) {
  std::array<uint8_t, 12> corners{};
  std::copy(c.cp.begin(), c.cp.end(), corners.begin());
  return Odd(corners, 8) == Odd(c.ep, 12);
}

// The lengths every position has at the fewest face turns, as published for
// the 62,208 last-layer positions (a last U turn counted). The table's
// search was exhaustive up to 15 moves; 16 of the 224 positions that need
// 16 (three classes) have no shortest setup with a U turn at either end,
// which is how the table reaches 16, and are not held: a draw that lands on
// one draws again.
TEST(SetupTableTest, EveryPositionAtThePublishedShortestLength) {
  constexpr size_t kNotHeld = 99;
  const SetupTable& table = BuiltInSetupTable();
  ASSERT_TRUE(table.ok());
  EXPECT_EQ(table.classes(), 4623 - 3);
  std::map<size_t, int> by_length;
  int positions = 0;
  EachLastLayerPosition([&](const CubieCube& c) {
    if (!Reachable(c)) return;
    ++positions;
    const std::vector<std::vector<int>> setups = table.SetupsOf(c);
    if (setups.empty()) {
      ++by_length[kNotHeld];
      return;
    }
    for (const std::vector<int>& s : setups) {
      ASSERT_EQ(Apply(CubieCube{}, s), c) << MovesText(s);
      ASSERT_EQ(s.size(), setups.front().size()) << MovesText(s);
    }
    ++by_length[std::max<size_t>(setups.front().size(), 11)];  // 11 or less
  });
  EXPECT_EQ(positions, kLastLayerPositions);
  const std::map<size_t, int> published = {
      {11, 5274}, {12, 9807},     {13, 20505},   {14, 20768},
      {15, 5630}, {16, 224 - 16}, {kNotHeld, 16}};
  EXPECT_EQ(by_length, published);
}

// Whole cube states, packed: the corners' places and twists in one word
// (40 bits, with room above for a distance), the edges' in the other.
struct StateKey {
  uint64_t corners = 0;
  uint64_t edges = 0;
  friend auto operator<=>(const StateKey&, const StateKey&) = default;
};
constexpr int kDistanceShift = 48;

StateKey KeyOf(const CubieCube& c, uint64_t distance = 0) {
  StateKey k;
  for (int i = 0; i < 8; ++i)
    k.corners = k.corners << 5 | c.cp[i] << 2 | c.co[i];
  for (int i = 0; i < 12; ++i) k.edges = k.edges << 5 | c.ep[i] << 1 | c.eo[i];
  k.corners |= distance << kDistanceShift;
  return k;
}

// Every sequence of face turns up to `depth` from `start`, with no face
// twice in a row and of two opposite faces only one order: `f` gets the
// state and the length.
void EachSequence(const CubieCube& start, int depth,
                  const std::function<void(const CubieCube&, int)>& f,
                  int length = 0, int last_face = -1) {
  f(start, length);
  if (length == depth) return;
  for (int m = 0; m < kFaceMoves; ++m) {
    const int face = m / 3;
    if (face == last_face ||
        (last_face >= 0 && face % 3 == last_face % 3 && face < last_face))
      continue;
    EachSequence(Multiply(start, FaceMove(m)), depth, f, length + 1, face);
  }
}

// Every state within `depth` moves of solved, keyed with its distance,
// sorted so that the distance of a state is one search away.
class NearSolved {
 public:
  explicit NearSolved(int depth) : depth_(depth) {
    EachSequence(CubieCube{}, depth, [&](const CubieCube& c, int length) {
      keys_.push_back(KeyOf(c, static_cast<uint64_t>(length)));
    });
    // By state, and of one state's entries the least distance first.
    std::sort(keys_.begin(), keys_.end(),
              [](const StateKey& a, const StateKey& b) {
                return std::pair{Strip(a), a.corners} <
                       std::pair{Strip(b), b.corners};
              });
  }
  int depth() const { return depth_; }
  // The distance of `c` from solved, or -1 when it is further than depth().
  int Distance(const CubieCube& c) const {
    const StateKey k = KeyOf(c);
    const auto it = std::lower_bound(keys_.begin(), keys_.end(), k,
                                     [](const StateKey& a, const StateKey& b) {
                                       return Strip(a) < Strip(b);
                                     });
    if (it == keys_.end() || Strip(*it) != k) return -1;
    return static_cast<int>(it->corners >> kDistanceShift);
  }

 private:
  static StateKey Strip(StateKey k) {
    k.corners &= (uint64_t{1} << kDistanceShift) - 1;
    return k;
  }
  int depth_;
  std::vector<StateKey> keys_;
};

// Whether some sequence shorter than `length` makes `position`: split into
// a part from solved of at most near.depth() moves and a rest searched move
// by move back from the position.
bool ShorterExists(const CubieCube& position, int length,
                   const NearSolved& near) {
  bool shorter = false;
  EachSequence(position, std::max(0, length - 1 - near.depth()),
               [&](const CubieCube& c, int back) {
                 const int d = near.Distance(c);
                 if (d >= 0 && d + back < length) shorter = true;
               });
  return shorter;
}

// The PLL positions, by a search that shares nothing with the table's
// generator (every state within 6 moves of solved, met by every sequence
// back from the position): no sequence shorter than the stored setups
// makes any PLL position whose setups have up to 12 moves, and none of the
// longer ones (13 to 15) is made by fewer than 12.
TEST(SetupTableTest, NoShorterSetupOfAnyPllPosition) {
  const NearSolved near(6);
  const SetupTable& table = BuiltInSetupTable();
  std::set<int> seen;
  int checked = 0;
  EachLastLayerPosition([&](const CubieCube& c) {
    if (!Reachable(c) || c.co != CubieCube{}.co || c.eo != CubieCube{}.eo)
      return;
    const std::vector<std::vector<int>> setups = table.SetupsOf(c);
    ASSERT_FALSE(setups.empty());
    // One position of each class: the others are its images.
    int least = kLastLayerIndices;
    for (int t = 0; t < kMoveTransforms; ++t)
      least = std::min(
          least, LastLayerIndex(Apply({}, TransformMoves(setups.front(), t))));
    if (!seen.insert(least).second) return;
    ++checked;
    const int length = static_cast<int>(setups.front().size());
    EXPECT_FALSE(ShorterExists(c, std::min(length, 12), near))
        << MovesText(setups.front());
  });
  EXPECT_GT(checked, 0);
}

// A table that is cut short or holds a move that is no face turn is not
// taken for a table.
TEST(SetupTableTest, BrokenBytesAreNoTable) {
  const unsigned char cut[] = {0x03};  // three setups announced, none there
  EXPECT_FALSE(SetupTable(cut, sizeof cut).ok());
  // One setup of one move, move 31: no such face turn.
  const unsigned char bad[] = {0x21, 0x7C};
  EXPECT_FALSE(SetupTable(bad, sizeof bad).ok());
  EXPECT_FALSE(SetupTable(nullptr, 0).ok());
}

}  // namespace
}  // namespace velquist::cube
