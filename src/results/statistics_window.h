// The statistics window: the report in an edit box, its options, copying
// to the clipboard.
#pragma once

#include "program/program.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_def.h"

namespace velquist {

WindowDef StatisticsWindowDef();

// Opens the window modally over the main window; returns once it is closed.
void OpenStatisticsWindow(Program& p);

// Handlers of one opening of the window.
WindowHandlers BindStatisticsWindow(Program& p);

}  // namespace velquist
