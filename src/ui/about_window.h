// The about window with its colour-cycling title.
#pragma once

#include <cstdint>

#include "program/program.h"
#include "toolkit/window_def.h"

namespace velquist {

WindowDef AboutWindowDef();
// Opens the about window modally over the main window.
void OpenAboutWindow(Program& p);
// Handlers of one opening of the window.
WindowHandlers BindAboutWindow(Program& p);
// Steps the title colour; returns the new colour.
Colour TitleColourTick(Program& p, ControlId title);

}  // namespace velquist
