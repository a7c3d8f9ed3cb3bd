// The main window's buttons that deal with results.
#pragma once

#include "program/program.h"
#include "toolkit/toolkit.h"

namespace velquist {

// Binds accept, abandon, the report button and the reset button.
void BindResults(Program& p, WindowHandlers& h);

}  // namespace velquist
