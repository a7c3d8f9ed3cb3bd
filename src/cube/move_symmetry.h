// Last-layer positions as numbers, and the ways of seeing one position as
// another of the same difficulty: turning the cube about the U axis,
// mirroring it left to right, and undoing instead of doing. Each acts on a
// move sequence, so a shortest sequence for one position gives a shortest
// sequence for each of its images.
#pragma once

#include <cstdint>
#include <vector>

#include "cube/cubie.h"

namespace velquist::cube {

// Positions with the first two layers solved, numbered by the last layer's
// corners (order, twist) and edges (order, flip): 124,416 numbers, half of
// them reachable.
inline constexpr int kLastLayerIndices = 24 * 27 * 24 * 8;
inline constexpr int kLastLayerPositions = kLastLayerIndices / 2;

// The number of `c`, or -1 when its first two layers are not solved.
int LastLayerIndex(const CubieCube& c);

// Transform t (0..15): t % 4 quarter turns of the cube about U, then a
// mirror when bit 2 is set, then the inverse sequence when bit 3 is set.
inline constexpr int kMoveTransforms = 16;
int TransformMove(int move, int t);
std::vector<int> TransformMoves(const std::vector<int>& moves, int t);

}  // namespace velquist::cube
