// The cube as pieces: which corner and edge sits in each place and how it
// is twisted or flipped. The solver works on this form, which a move turns
// in a few table look-ups, where the sticker model is for drawing and
// checking.
//
// Places, in this order: corners URF UFL ULB UBR DFR DLF DBL DRB, edges UR UF
// UL UB DR DF DL DB FR FL BL BR. A corner's twist counts clockwise steps from
// its U or D sticker to the U or D face; an edge is flipped when its U or D
// sticker (for the middle-layer edges, its F or B sticker) is off the U or D
// (F or B) face.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velquist::cube {

struct CubieCube {
  std::array<uint8_t, 8> cp = {0, 1, 2, 3, 4, 5, 6, 7};
  std::array<uint8_t, 8> co = {};
  std::array<uint8_t, 12> ep = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  std::array<uint8_t, 12> eo = {};
  friend bool operator==(const CubieCube&, const CubieCube&) = default;
};

// `a` followed by `b`: the state reached by doing to a solved cube first
// what made `a`, then what made `b`.
CubieCube Multiply(const CubieCube& a, const CubieCube& b);

// Face moves, numbered face * 3 + (quarter turns - 1) with the faces in the
// order U R F D L B: 0 is U, 1 U2, 2 U', 3 R ... 17 B'.
inline constexpr int kFaceMoves = 18;
inline constexpr int kFaceU = 0;

const CubieCube& FaceMove(int move);
CubieCube Apply(CubieCube cube, const std::vector<int>& moves);

// "R", "R2", "R'" and a sequence of them joined by spaces.
std::string MoveName(int move);
std::string MovesText(const std::vector<int>& moves);
std::vector<int> InverseMoves(const std::vector<int>& moves);

}  // namespace velquist::cube
