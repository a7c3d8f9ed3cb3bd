// The trend window: one case's times as a chart with its running averages
// and best so far, and its figures beside it. It stays open beside the main
// window and follows the times accepted there.
#pragma once

#include "program/program.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_def.h"

namespace velquist {

WindowDef TrendWindowDef();

// Opens the window, or brings it to the front when it is open already.
void OpenTrendWindow(Program& p);

// Handlers of one opening of the window.
WindowHandlers BindTrendWindow(Program& p);

// The figures written beside the chart for a record (GBK, CR LF lines).
Text TrendFiguresText(CaseSet set, int n, const Text& record);

}  // namespace velquist
