// Checks the bindings of a window against its table: a handler bound to a
// name that is no control of the window, or to an event its control never
// raises, would simply never run, and nothing else would say so.
#pragma once

#include <string>
#include <vector>

#include "toolkit/toolkit.h"
#include "toolkit/window_def.h"

namespace velquist {

// Whether a control of this definition raises events of `kind`: clicks from
// buttons, check boxes, radio buttons, menu items, combo boxes and clickable
// pictures, ticks from timers, positions from scroll bars, keys and
// characters from edit boxes.
bool RaisesEvent(const ControlDef& control, EventKind kind);

// One line for each binding of `handlers` that names no control of `def`, or
// a control that never raises the bound event; empty when all are right.
std::vector<std::string> BindingProblems(const WindowDef& def,
                                         const WindowHandlers& handlers);

}  // namespace velquist
