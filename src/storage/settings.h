// The settings file OP.ini: read once at start, written once at the end. The
// options themselves live in the main window's controls.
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
// Copies the controls into the file; a failed write is ignored.
void SaveSettings(Program& p);

// The excluded cases of a set as "3,12,57", ascending.
Text ExcludedList(Program& p, CaseSet set);

}  // namespace velquist
