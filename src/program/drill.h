// What the training menu adds to a practice session: the menu's own items,
// the accepts that can still be taken back, and the round of the
// each-case-once draw.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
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
  ControlId show_setup = kNoControl;
  ControlId cube_only = kNoControl;
  ControlId random_angle = kNoControl;
};

// Setting the case up on a real cube: the setup of the running attempt and
// the angle at which its picture is shown.
struct CubeSetup {
  // The line under the window's designed area that shows the setup.
  ControlId line = kNoControl;
  // Whether this attempt's case was drawn when it started, for its setup;
  // the picture then only waits for the reveal second.
  bool drawn_at_start = false;
  // Quarter turns (clockwise, as a U turn) of the shown picture.
  int turn = 0;
  // The last setup shown: the same case twice in a row gets another one.
  std::string last_setup;
  // Apart from the case draw's generator, whose sequence stays as it is.
  bool seeded = false;
  std::mt19937_64 random;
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
  std::array<std::vector<bool>, 2> round_done;
  // Per set, the case drawn last in a round: a new round does not open with
  // the case that closed the one before.
  std::array<int, 2> round_last = {0, 0};
  // Cases left in the round after the last round draw; -1 when the last
  // draw was not a round draw.
  int round_left = -1;
  CubeSetup setup;
};

}  // namespace velquist
