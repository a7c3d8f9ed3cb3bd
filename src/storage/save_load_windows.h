// The save and load windows: the score book stored in a history file of the
// program's directory under a name the user types, and brought back from a
// file the user picks in a list.
#pragma once

#include <string>
#include <vector>

#include "core/text.h"
#include "program/program.h"
#include "toolkit/toolkit.h"
#include "toolkit/window_def.h"

namespace velquist {

WindowDef SaveWindowDef();
WindowDef LoadWindowDef();

// Modal over the main window; return when the window is closed.
void OpenSaveWindow(Program& p);
void OpenLoadWindow(Program& p);

WindowHandlers BindSaveWindow(Program& p);
WindowHandlers BindLoadWindow(Program& p);

// The typed name with ".txt" appended unless it already ends in exactly that.
Text HistoryFileName(const Text& typed);
// A GBK file name as a native file name directly in the data directory;
// empty when it holds a folder separator ("\" or "/"), is "." or "..", or
// holds a character that a file name on Windows cannot hold, so that every
// file saved can travel there.
std::string NativeHistoryName(const Text& file_name);
// The text that shows a native file name in the list.
Text ListTextOfName(const std::string& native_name);

// OK of the save window (and Enter released in its name box).
void SaveHistoryFile(Program& p, WindowId save_window);
// Fills the load window's list with the "*.txt" files of the data
// directory, in the directory's order, then those of a read-only program
// folder that holds the user's files; the recovery copy is not listed.
// `paths` gets the native path of each item, so a name that GBK cannot show
// still opens its file.
void ListHistoryFiles(Program& p, WindowId load_window,
                      std::vector<std::string>& paths);
// OK of the load window. When times that no file holds would be replaced, it
// asks first.
void LoadHistoryFile(Program& p, WindowId load_window,
                     const std::vector<std::string>& paths);
// True when no unsaved time would be lost, or the user agreed to lose them.
bool MayReplaceUnfiledTimes(Program& p);

}  // namespace velquist
