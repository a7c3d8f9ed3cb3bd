// The settings file OP.ini. The options themselves live in the main window's
// controls; the file is read at start, follows every change of a choice
// (so that a crash loses none) and is written once more at the end.
#pragma once

#include <string>

#include "core/text.h"
#include "program/program.h"

namespace velquist {

std::string SettingsPath(const Program& p);
Text SettingsErrorMessage();

// Copies the file into the controls; a corrupt excluded-case list ends the
// program after its message.
void LoadSettings(Program& p);
// Copies the controls into the file, letting window events run while the
// boxes are read; a failed write is ignored. Stops the following.
void SaveSettings(Program& p);
// From the end of the start on: after any handler, writes the file when a
// value it stores differs from what was last written (one write for any
// number of boxes changed at once). A new key only needs to be added to the
// values the file stores.
void StartFollowingSettings(Program& p);
void FollowSettings(Program& p);

// The excluded cases of a set as "3,12,57", ascending; `yield` lets window
// events run after each box.
Text ExcludedList(Program& p, CaseSet set, bool yield = true);

}  // namespace velquist
