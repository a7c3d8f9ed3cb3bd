// Every window of the program in one list: its table, and the handlers of
// one opening. The layout tool and the binding test read them from here, so
// a window added here is covered by both.
#pragma once

#include <vector>

#include "program/program.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_def.h"

namespace velquist {

struct BoundWindow {
  WindowDef def;
  WindowHandlers handlers;
};

std::vector<WindowDef> AllWindowDefs();
std::vector<BoundWindow> AllBoundWindows(Program& p);

}  // namespace velquist
