// The case files of a program directory: OLL/01.bmp..57.bmp, OLL/OLL.txt,
// PLL/01.gif..21.gif and PLL/PLL.txt.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "case_table.h"

namespace velquist::casegen {

// GBK, CR LF after every line, line n for case n: the algorithm, for PLL
// after its letter name and a full-width colon.
std::string HintFile(const CaseTable& table, CaseSet set);

// "01".."57": the two digits of a case file name.
std::string CaseFileStem(int number);

// Verifies the table, then makes every file in memory and writes them. On
// any fault nothing is written (barring a failing disk midway) and the
// faults come back one per line.
std::vector<std::string> WriteCaseFiles(const CaseTable& table,
                                        const std::filesystem::path& dir);

}  // namespace velquist::casegen
