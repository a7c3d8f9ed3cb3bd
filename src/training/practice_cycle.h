// One timed attempt: start, countdown, reveal, stopwatch, stop. The states
// and what each shows are in program/attempt.h and attempt_look.h.
#pragma once

#include "program/program.h"
#include "toolkit/toolkit.h"

namespace velquist {

// Binds the handlers of the start button, the two timers and the seconds
// boxes.
void BindPracticeCycle(Program& p, WindowHandlers& h);

// False, after telling the user, while every case of either set is
// excluded: drawing from an empty set is not allowed to start.
bool ExclusionGuard(Program& p);

// Starts an attempt, or stops the stopwatch while it runs.
void StartButtonClick(Program& p);
void CountdownTick(Program& p);
void StopwatchTick(Program& p);

// Drops a typed minus sign; lets every other character through.
CharResult SecondsCharFilter(int code);

}  // namespace velquist
