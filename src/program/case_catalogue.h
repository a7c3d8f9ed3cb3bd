// The case catalogue: tiles, pictures and formula hints, and the list of
// files that are missing from the program directory.
#pragma once

#include <string>

#include "core/case_ref.h"
#include "program/program.h"

namespace velquist {

// The picture file of a case: <dir>/OLL/07.bmp, <dir>/PLL/21.gif.
std::string CasePicturePath(const Program& p, CaseSet set, int n);
std::string FormulaHintPath(const Program& p, CaseSet set);

void LoadCasePictures(Program& p, CaseSet set);
void LoadFormulaHints(Program& p, CaseSet set);

}  // namespace velquist
