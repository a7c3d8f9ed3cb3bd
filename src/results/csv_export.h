// The score book as a spreadsheet file: one row per accepted time.
#pragma once

#include <string>
#include <vector>

#include "core/text.h"
#include "program/program.h"

namespace velquist {

// UTF-8 with a byte-order mark (so that a Chinese spreadsheet takes it as
// UTF-8), CR LF line ends, a header row and then every time of every case,
// OLL 1-57 then PLL 1-21, each case's times in the order they were accepted.
std::string ScoreBookCsv(const std::vector<Text>& score_book);

// The menu item: asks where with the standard dialog, writes the file
// whole or not at all, and says how it went.
void ExportCsv(Program& p);
// At the start: removes the temporary file that an export cut short (a
// crash, kill -9) left in the folder it was writing to. While an export
// runs, a note in the data directory names that folder. Touches nothing
// but the files: safe on any thread.
void RemoveLeftoverExport(const std::string& data_dir);

}  // namespace velquist
