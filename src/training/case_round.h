// The draw that goes through every included case once, in a random order,
// before any case comes again.
#pragma once

#include <vector>

#include "program/program.h"

namespace velquist {

// One of `included` (non-empty) without an accepted time in the running
// round (an abandoned or undone attempt leaves its case to come); when none
// is left, or the case announced as the round's last has its time, a new
// round begins, and not with the case that ended the last one (unless that
// is the only case). A case included during a round joins it; a case
// excluded during a round leaves it. Sets p.drill.round_left to the cases
// still to come in the round besides the one drawn.
int RoundDraw(Program& p, CaseSet set, const std::vector<int>& included);

// Forgets the running rounds of both sets: the next round draw starts anew.
void ResetRounds(Program& p);

// The result label's note after a round draw: how many are left.
Text RoundLeftText(int left);

}  // namespace velquist
