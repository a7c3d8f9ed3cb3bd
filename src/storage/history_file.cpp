#include "storage/history_file.h"

#include "core/case_ref.h"
#include "results/score_book.h"
#include "results/undo.h"

namespace velquist {

Text FormatHistoryText(const Program& p) {
  Text text;
  for (const Text& record : p.score_book) {
    text += record;
    text += "\r\n";
  }
  return text;
}

std::optional<TextList> ParseHistoryText(std::string_view file_bytes) {
  TextList pieces = SplitText(BytesToText(file_bytes), "\r\n", kCaseCount);
  if (pieces.size() != static_cast<size_t>(kCaseCount)) return std::nullopt;
  return pieces;
}

void ReplaceScoreBook(Program& p, const TextList& records) {
  p.score_book.assign(records.begin(), records.end());
  ForgetAccepts(p);
  RefreshAllTiles(p);
}

}  // namespace velquist
