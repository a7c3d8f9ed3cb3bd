// A score history file: the 78 records of the score book, one per line in
// RecordIndex order, each line ended by CR LF. No header, nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text.h"
#include "program/program.h"
#include "results/score_book.h"

namespace velquist {

// The recovery copy's native file name in the data directory: a history
// file that the program itself rewrites after every change.
extern const char kRecoveryFileName[];
// Whether a native file name is the recovery copy's (the letters of the
// extension in any case, as Windows matches them).
bool IsRecoveryFileName(std::string_view native_name);

Text FormatHistoryText(const Program& p);
// The 78 records of a file's bytes (cut at a zero byte), or nothing when the
// file does not hold at least 78 CR LF-separated lines. Lines past the 78th
// are ignored; records are not examined.
std::optional<TextList> ParseHistoryText(std::string_view file_bytes);
// The same for a file of at most `max_size` bytes, read without holding its
// whole text besides the records; nothing when it cannot be read either.
std::optional<TextList> ReadHistoryFile(const std::string& path,
                                        uint64_t max_size);
// All 78 records replaced, then every tile refreshed; gives the number of
// times in the new book.
int64_t ReplaceScoreBook(Program& p, TextList records);
// The same with the records' summaries already made, at the start: no
// window events run while the tiles change, as nothing is on view yet.
int64_t ReplaceScoreBook(Program& p, TextList records,
                         const BookSummaries& summaries);

}  // namespace velquist
