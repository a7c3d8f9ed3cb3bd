// The case files of a program directory: OLL/01.bmp..57.bmp, OLL/OLL.txt,
// PLL/01.gif..21.gif and PLL/PLL.txt.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model.h"

namespace velquist::casegen {

// GBK, CR LF after every line, line n for case n: the algorithm, for PLL
// after its letter name and a full-width colon.
std::string HintFile(const CaseTable& table, CaseSet set);

// "01".."57": the two digits of a case file name.
std::string CaseFileStem(int number);

// The record of what was last written, in the directory written to: one
// line per file, its path below the directory and a hash of its bytes.
inline constexpr char kRecordName[] = ".casegen-written";
// The hash of a file's bytes that the record holds.
std::string ContentHash(const std::string& bytes);

// Verifies the table, then makes every file in memory and writes them. On
// any fault nothing is written (barring a failing disk midway) and the
// faults come back one per line.
//
// A file that differs from what the record says was written last has been
// edited (a user's own hints, a rotated picture): it is kept as it is, and
// its path below `dir` goes to `kept`. So is a file that differs from the
// new one while the record knows nothing of it.
std::vector<std::string> WriteCaseFiles(
    const CaseTable& table, const std::filesystem::path& dir,
    std::vector<std::string>* kept = nullptr);

}  // namespace velquist::casegen
