// From the program's start to its first input, and its end.
#pragma once

#include <string>

#include "core/program.h"
#include "ui/toolkit.h"

namespace velquist {

// Opens the main window and runs the message loop; returns the exit code.
int ProgramEntry(Toolkit& tk, const std::string& program_dir);

// Opens the main window with its handlers bound; false when the program is
// already ending (a fatal message was shown during creation).
bool LoadMainWindow(Program& p);

void MainWindowCreated(Program& p);
void MainWindowDestroying(Program& p);

// Shows a fatal error and ends the program without storing the settings.
void FatalAbort(Program& p, const Text& text, const Text& title);

// Grows a window so that its client area keeps its designed size once the
// frame of `border_style` is on.
void ClientSizeFixup(Toolkit& tk, WindowId w, int border_style);

}  // namespace velquist
