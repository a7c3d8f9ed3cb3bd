// The settings file OP.ini: read once at start, written once at the end.
#pragma once

#include "core/program.h"

namespace velquist {

void LoadSettings(Program& p);
void SaveSettings(Program& p);

}  // namespace velquist
