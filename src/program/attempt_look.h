// How each state of an attempt looks on the main window.
#pragma once

#include "program/attempt.h"
#include "program/program.h"

namespace velquist {

// Enters `state` and shows it on the main window: the start button's
// caption, which of start, accept, abandon and the set radios are enabled,
// and where the focus goes.
void ShowAttemptState(Program& p, AttemptState state);

// Gives the keyboard back to the practice: the start button, else accept,
// else abandon, whichever is enabled first (where Space would act anyway).
// For the end of a window or question that a button of its own opened.
void FocusPractice(Program& p);

}  // namespace velquist
