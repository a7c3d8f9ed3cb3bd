// What a cube shows of the last layer: whether the first two layers are
// intact, the orientation and permutation of the top pieces, and the classes
// of cases a trainer tells apart.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "cube/cube.h"

namespace velquist::cube {

// Top-layer piece positions, each list in the order a U turn carries them.
inline constexpr std::array<Vec, 4> kTopCorners = {
    Vec{1, 1, 1}, Vec{-1, 1, 1}, Vec{-1, 1, -1},
    Vec{1, 1, -1}};  // UFR UFL UBL UBR
inline constexpr std::array<Vec, 4> kTopEdges = {
    Vec{0, 1, 1}, Vec{-1, 1, 0}, Vec{0, 1, -1}, Vec{1, 1, 0}};  // UF UL UB UR

// The case an algorithm solves: its inverse applied to a solved cube, with
// the colours renamed to standard centres so that an algorithm ending in a
// y rotation still shows its case in the standard scheme.
Cube CaseOf(const Algorithm& algorithm);

// Every sticker below the top layer on its centre's colour.
bool FirstTwoLayersSolved(const Cube& cube);

// Twist per top corner (0 = yellow up, 1 = yellow one step clockwise from
// the top sticker, 2 = the other) and flip per top edge.
struct Orientation {
  std::array<int, 4> corners{};
  std::array<int, 4> edges{};
};
Orientation OrientationOf(const Cube& cube);

// Home slot (index into kTopCorners/kTopEdges) of the piece in each slot;
// -1 for a piece that does not belong to the top layer.
struct Permutation {
  std::array<int, 4> corners{};
  std::array<int, 4> edges{};
};
Permutation PermutationOf(const Cube& cube);

// Class keys. Orientation cases are the same up to a U turn before the
// algorithm; permutation cases up to U turns before and after it.
using ClassKey = uint32_t;
ClassKey OrientationClass(const Orientation& o);
ClassKey PermutationClass(const Permutation& p);

// Every class a cube with intact first two layers can show, the solved one
// included.
std::set<ClassKey> AllOrientationClasses();
std::set<ClassKey> AllPermutationClasses();
ClassKey SolvedOrientationClass();
ClassKey SolvedPermutationClass();

// Where each misplaced top piece goes: from its slot to its home slot, or
// to the slot from which a U turn at the end takes it home, whichever turn
// leaves fewest pieces to move. An algorithm that ends with that U turn
// still shows the plain case rather than every piece going round.
struct PieceMove {
  Vec from;
  Vec to;
};
std::vector<PieceMove> PieceMovesOf(const Cube& cube);

}  // namespace velquist::cube
