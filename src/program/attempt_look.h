// How each state of an attempt looks on the main window.
#pragma once

#include "program/attempt.h"
#include "program/program.h"

namespace velquist {

// Enters `state` and shows it on the main window: the start button's
// caption, which of start, accept, abandon and the set radios are enabled,
// and where the focus goes.
void ShowAttemptState(Program& p, AttemptState state);

}  // namespace velquist
