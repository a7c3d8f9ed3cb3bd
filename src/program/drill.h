// What the training menu adds to a practice session: the menu's own items,
// the accepts that can still be taken back, and the round of the
// each-case-once draw.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <future>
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
  // The turn of the picture that shows the case as the set-up cube shows
  // it: the angle 随机角度 takes for a case drawn for its setup.
  int setup_turn = 0;
  // The last setup shown: the same case twice in a row gets another one.
  std::string last_setup;
  // Apart from the case draw's generator, whose sequence stays as it is.
  bool seeded = false;
  std::mt19937_64 random;
  // The table of setups being read on a thread of its own; waited for at
  // the latest when the program ends.
  std::future<void> table_read;
};

// One change of a record this run can take back: an accepted time, as it
// was appended to its record, or a time the user deleted from it.
struct AcceptedTime {
  CaseRef c;
  int32_t ms = 0;
  // A deletion: the bytes taken out of the record (the entry with one of
  // its commas) and where they stood, so that undo puts them back exactly.
  bool deleted = false;
  size_t at = 0;
  Text removed;
  int64_t attempt = 0;  // the entry's place in the record, from 1
};

struct Drill {
  DrillMenu menu;
  // This run's accepts and deletions since the last load or reset, oldest
  // first.
  std::vector<AcceptedTime> accepts;
  // Per set, entry n counts the times of case n accepted in the running
  // round: the round is done when every included case has one. A case that
  // was drawn but abandoned or undone is still to come.
  PerSet<std::vector<int>> round_done;
  // Per set, the case announced as the last of the round.
  PerSet<int> round_last;
  // Per set, whether the end of the running round was announced: once its
  // last case has a time the round is over, and a case put back meanwhile
  // waits for the next round rather than announcing the end again.
  PerSet<bool> round_end_told;
  // Cases left in the round after the last round draw; -1 when the last
  // draw was not a round draw.
  int round_left = -1;
  CubeSetup setup;
};

// A time of case `c` accepted (+1) or taken back (-1): it counts in the
// running round of its set, or no more.
inline void CountInRound(Drill& d, const CaseRef& c, int change) {
  std::vector<int>& done = d.round_done[c.set];
  if (c.number < 1 || c.number > CaseCount(c.set)) return;
  done.resize(CaseCount(c.set) + 1, 0);
  done[c.number] = std::max(0, done[c.number] + change);
}

}  // namespace velquist
