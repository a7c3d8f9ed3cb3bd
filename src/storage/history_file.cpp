#include "storage/history_file.h"

#include "core/case_ref.h"
#include "results/score_book.h"
#include "results/undo.h"

namespace velquist {

const char kRecoveryFileName[] = "自动保存.txt";

bool IsRecoveryFileName(std::string_view native_name) {
  const std::string_view own = kRecoveryFileName;
  if (native_name.size() != own.size()) return false;
  for (size_t i = 0; i < own.size(); ++i) {
    const auto a = static_cast<unsigned char>(native_name[i]);
    const auto b = static_cast<unsigned char>(own[i]);
    // Only ASCII letters fold: the Chinese part is compared byte for byte.
    if (a != b && !(a < 0x80 && b < 0x80 && (a | 0x20) == (b | 0x20)))
      return false;
  }
  return true;
}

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
