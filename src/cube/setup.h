// Setups for the last-layer cases: a move sequence that takes a solved cube,
// held as the case pictures are drawn (yellow up, green in front), to the
// case with the first two layers solved. The setup comes from solving a
// random instance of the case, never from the case's own algorithm, so the
// moves do not give the case away.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cube/case_table.h"
#include "cube/cubie.h"

namespace velquist::cube {

using SetupRandom = std::mt19937_64;

// The case as pieces, at the angle of its picture: the state its algorithm
// in the case table solves.
CubieCube CaseState(CaseSet set, int number);

// A uniformly random instance of the case: a random U turn before and
// after, and for OLL any order of the last-layer pieces that goes with the
// orientation pattern.
CubieCube RandomInstance(CaseSet set, int number, SetupRandom& random);

// Outer-layer turns from solved to `state`.
std::vector<int> SetupMoves(const CubieCube& state);

// A setup for the case in notation ("R U R' U2 ..."), never the same text as
// `previous`: the same case drawn twice in a row looks different on the cube.
std::string RandomSetup(CaseSet set, int number, SetupRandom& random,
                        const std::string& previous = {});

}  // namespace velquist::cube
