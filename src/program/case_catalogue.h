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

// The text of a hint file's bytes. Hints are GBK, but an editor on Linux
// saves UTF-8: a file that starts with a UTF-8 byte-order mark, or that is
// valid UTF-8 and holds a multi-byte character, is taken as UTF-8 and
// converted. Anything else is used as the GBK bytes it is.
Text HintFileText(const Bytes& data);
void LoadCasePictures(Program& p, CaseSet set);
// A hint file larger than a hint file can be is skipped (an edited copy in
// the data directory then gives way to the installed one) and named in
// skipped_files.
void LoadFormulaHints(Program& p, CaseSet set);
// Names the skipped hint files in one message, if there are any.
void TellSkippedFiles(Program& p);

}  // namespace velquist
