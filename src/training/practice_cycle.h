// One timed attempt: start, countdown, reveal, stopwatch, stop.
//
// Idle ("开始准备", enabled) -> CountingDown ("即将开始", disabled) or
// straight to Timing ("停止计时", enabled) -> ResultPending ("开始准备",
// disabled, accept/abandon enabled) -> Idle through accepting or abandoning.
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

// Starts an attempt or stops the stopwatch, by the start button's caption.
void StartButtonClick(Program& p);
void CountdownTick(Program& p);
void StopwatchTick(Program& p);

// Drops a typed minus sign; lets every other character through.
CharResult SecondsCharFilter(int code);

}  // namespace velquist
