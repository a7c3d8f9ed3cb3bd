// What the training menu adds to a practice session: the menu's own items,
// the accepts that can still be taken back, and the round of the
// each-case-once draw.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/case_ref.h"
#include "toolkit/toolkit.h"

namespace velquist {

// The items of the training menu that the handlers read or change.
struct DrillMenu {
  ControlId undo = kNoControl;
  ControlId slow_cases = kNoControl;
  ControlId each_once = kNoControl;
  ControlId hide_hint = kNoControl;
  ControlId include_page = kNoControl;
  ControlId exclude_page = kNoControl;
};

// One accepted time of this run, as it was appended to its record.
struct AcceptedTime {
  CaseRef c;
  int32_t ms = 0;
};

struct Drill {
  DrillMenu menu;
  // This run's accepts since the last load or reset, oldest first.
  std::vector<AcceptedTime> accepts;
  // Per set, entry n tells whether case n was drawn in the running round.
  PerSet<std::vector<bool>> round_done;
  // Per set, the case drawn last in a round: a new round does not open with
  // the case that closed the one before.
  PerSet<int> round_last;
  // Cases left in the round after the last round draw; -1 when the last
  // draw was not a round draw.
  int round_left = -1;
};

}  // namespace velquist
