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

// Where the window (`window`: its outer rectangle) goes beside the main
// window `main` on the work area `area`: to its right when there is room,
// else to its left, else against the area's right edge and no wider than
// needed to clear `timer`, the part of the main window the user watches.
Rect PlaceBeside(const Rect& main, const Rect& timer, const Rect& area,
                 const Rect& window);

// The figures written beside the chart for a record (GBK, CR LF lines).
Text TrendFiguresText(CaseSet set, int n, const Text& record);

}  // namespace velquist
