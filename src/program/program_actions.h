// What every behaviour may do to the program as a whole: end it after a
// fatal error, and fit a window's frame around its designed client area.
#pragma once

#include "program/program.h"
#include "toolkit/toolkit.h"

namespace velquist {

// Shows a fatal error and ends the program without storing the settings.
void FatalAbort(Program& p, const Text& text, const Text& title);

// Grows a window so that its client area keeps its designed size once the
// frame of `border_style` is on.
void ClientSizeFixup(Toolkit& tk, WindowId w, BorderStyle border_style);

}  // namespace velquist
