// What the accept and abandon buttons do with a stopped time.
#pragma once

#include "program/program.h"

namespace velquist {

// Tells how the pending time compares with the drawn case's best so far,
// appends it to that case's record and returns the window to idle.
void AcceptResult(Program& p);
// Drops the pending time and returns the window to idle.
void AbandonResult(Program& p);

}  // namespace velquist
