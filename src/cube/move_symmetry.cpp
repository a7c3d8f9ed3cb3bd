#include "cube/move_symmetry.h"

#include <algorithm>

namespace velquist::cube {
namespace {

int RankOf4(const uint8_t* p) {
  int r = 0;
  for (int i = 0; i < 4; ++i) {
    int smaller = 0;
    for (int j = i + 1; j < 4; ++j) smaller += p[j] < p[i];
    r = r * (4 - i) + smaller;
  }
  return r;
}

}  // namespace

int LastLayerIndex(const CubieCube& c) {
  for (int i = 4; i < 8; ++i)
    if (c.cp[i] != i || c.co[i] != 0) return -1;
  for (int i = 4; i < 12; ++i)
    if (c.ep[i] != i || c.eo[i] != 0) return -1;
  const int twist = c.co[0] * 9 + c.co[1] * 3 + c.co[2];
  const int flip = c.eo[0] * 4 + c.eo[1] * 2 + c.eo[2];
  return ((RankOf4(c.cp.data()) * 27 + twist) * 24 + RankOf4(c.ep.data())) * 8 +
         flip;
}

int TransformMove(int move, int t) {
  // Faces U R F D L B: a quarter turn of the cube about U takes the front
  // face's turn to the right face's; the mirror swaps R and L and turns
  // every turn the other way.
  static constexpr int kTurned[6] = {0, 5, 1, 3, 2, 4};
  static constexpr int kMirrored[6] = {0, 4, 2, 3, 1, 5};
  int face = move / 3;
  int power = move % 3;  // 0 quarter, 1 half, 2 counter
  for (int k = 0; k < (t & 3); ++k) face = kTurned[face];
  if ((t & 4) != 0) {
    face = kMirrored[face];
    power = 2 - power;
  }
  if ((t & 8) != 0) power = 2 - power;
  return face * 3 + power;
}

std::vector<int> TransformMoves(const std::vector<int>& moves, int t) {
  std::vector<int> out;
  out.reserve(moves.size());
  for (int m : moves) out.push_back(TransformMove(m, t));
  if ((t & 8) != 0) std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace velquist::cube
