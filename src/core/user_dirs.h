// Folders that the user's session names, as native paths.
#pragma once

#include <string>

namespace velquist {

// The documents folder, where a spreadsheet is looked for first; the home
// folder when there is none; empty when neither is known.
std::string DocumentsDir();

// The folder below which a program keeps its per-user data when its own
// directory will not do: $XDG_DATA_HOME (else ~/.local/share) on Linux, the
// roaming application data folder (%APPDATA%) on Windows. Empty when unknown.
std::string UserDataHome();

}  // namespace velquist
