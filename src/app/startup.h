// From the program's start to its first input, and its end.
#pragma once

#include <string>

#include "core/single_instance.h"
#include "program/program.h"
#include "toolkit/toolkit.h"

namespace velquist {

// Opens the main window and runs the message loop; returns the exit code.
int ProgramEntry(Toolkit& tk, const std::string& program_dir);

// Opens the main window with its handlers bound; false when the program is
// already ending (a fatal message was shown during creation).
bool LoadMainWindow(Program& p);

// Whether this program may run on its data folder. When another one holds
// it, that one is brought to the front (or the user is told) and false is
// returned; nothing in the folder is touched.
bool TakeDataDir(Program& p, DataDirLock::State lock);

}  // namespace velquist
