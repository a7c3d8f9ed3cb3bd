// The main window's buttons that deal with results, and their binder.
#pragma once

#include "program/program.h"
#include "toolkit/toolkit.h"

namespace velquist {

// The reset button: asks first; empties all 78 records on Yes.
void ResetScores(Program& p);

// Binds accept, abandon, the report button and the reset button.
void BindResults(Program& p, WindowHandlers& h);

}  // namespace velquist
