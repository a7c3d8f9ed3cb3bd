// The few positions that need more moves than the search from solved
// allows and have no shortest setup with a U turn at either end: each is
// solved on its own by an iterative-deepening search from the position,
// bounded below by the exact distance of its eight corners.
#pragma once

#include <vector>

#include "cube/cubie.h"
#include "shortest_search.h"

namespace velquist::setupgen {

// The position of each number, for the numbers of reachable positions.
std::vector<cube::CubieCube> EveryPosition();

// Finds setups of exactly `length` moves for every position the search has
// not reached (up to `per_position` each) and offers them; returns the
// nodes visited.
uint64_t SolveUnreached(ShortestSearch& search, int length, int per_position);

}  // namespace velquist::setupgen
