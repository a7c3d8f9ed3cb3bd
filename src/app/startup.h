// From the program's start to its first input, and its end.
#pragma once

#include <string>

#include "program/program.h"
#include "toolkit/toolkit.h"

namespace velquist {

// Opens the main window and runs the message loop; returns the exit code.
int ProgramEntry(Toolkit& tk, const std::string& program_dir);

// Opens the main window with its handlers bound; false when the program is
// already ending (a fatal message was shown during creation).
bool LoadMainWindow(Program& p);

}  // namespace velquist
