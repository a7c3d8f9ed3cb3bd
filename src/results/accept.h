// What the accept and abandon buttons do with a stopped time.
#pragma once

#include "program/program.h"

namespace velquist {

// Tells how the pending time compares with the drawn case's best so far,
// appends it to that case's record and returns the window to idle.
void AcceptResult(Program& p);
// Drops the pending time and returns the window to idle.
void AbandonResult(Program& p);

// How long after a stop the accept and abandon buttons ignore keys.
constexpr int32_t kKeyGuardAfterStopMs = 300;

// True for a click made with a key pressed within kKeyGuardAfterStopMs of
// the stop: a key bounce or the second tap of a double tap, which must not
// decide about a time the user has not yet seen. Mouse clicks always count.
bool KeyTooSoonAfterStop(const Program& p);

}  // namespace velquist
