// A two-phase solver for any cube state: first into the group of states
// that U, D and half turns of the sides keep (corners and edges oriented,
// the middle-layer edges in the middle layer), then to solved within it.
// Deeper first phases are tried while they may still shorten the result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cube/cubie.h"

namespace velquist::cube {

struct SolveLimits {
  // Good enough: the search stops at the first solution this short.
  int target_length = 18;
  // Once a solution no longer than `max_length` is known, the search stops
  // after this many positions.
  int64_t node_budget = 10000;
  int max_length = 20;
};

// The moves that take `cube` to solved. The tables are built at the first
// call (about a quarter of a second) and kept for the rest of the run.
std::vector<int> SolveTwoPhase(const CubieCube& cube,
                               const SolveLimits& limits = {});

// Builds the tables now, so that a later solve does not pay for them.
void PrepareTwoPhaseTables();
bool TwoPhaseTablesReady();
// What the tables take in memory once built.
size_t TwoPhaseTableBytes();

}  // namespace velquist::cube
