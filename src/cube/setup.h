// Setups for the last-layer cases: a move sequence that takes a solved cube,
// held as the case pictures are drawn (yellow up, green in front), to the
// case with the first two layers solved. The setup is a shortest one (in
// face turns) of a random instance of the case, drawn from all the shortest
// ones the table keeps, never the case's own algorithm undone, so the moves
// do not give the case away.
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

// A shortest sequence of outer-layer turns from solved to `state` (first two
// layers solved), drawn at random among those the table keeps; empty for
// the solved state and for a state the table does not hold.
std::vector<int> SetupMoves(const CubieCube& state, SetupRandom& random);

struct DrawnSetup {
  std::string moves;  // in notation: "R U R' U2 ..."
  // Quarter turns of U (0..3) that bring the set-up cube to the angle the
  // case's algorithm starts from: the hint's "(U)" is 1, "(U2)" 2, "(U')" 3.
  int u_turns = 0;
};

// "U", "U2", "U'" or nothing, for 0..3 quarter turns.
std::string UTurnText(int u_turns);

// The fewest U turns after which the case's algorithm solves what `setup`
// makes: orients the last layer (OLL) or solves it up to a U turn (PLL).
int AngleOfSetup(CaseSet set, int number, const std::vector<int>& setup);

// A setup for the case and its angle, never the same text as `previous`:
// the same case drawn twice in a row looks different on the cube.
DrawnSetup RandomSetup(CaseSet set, int number, SetupRandom& random,
                       const std::string& previous = {});

}  // namespace velquist::cube
