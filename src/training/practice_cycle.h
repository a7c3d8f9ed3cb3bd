// One timed attempt: start, countdown, reveal, stopwatch, stop.
#pragma once

#include "core/program.h"
#include "ui/toolkit.h"

namespace velquist {

// Binds the handlers of the start button, the two timers and the seconds
// boxes.
void BindPracticeCycle(Program& p, WindowHandlers& h);

// Drops a typed minus sign; lets every other character through.
int SecondsCharFilter(int code);

}  // namespace velquist
