#include "storage/history_file.h"

#include <iterator>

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
  size_t size = 0;
  for (const Text& record : p.score_book) size += record.size() + 2;
  Text text;
  text.reserve(size);
  for (const Text& record : p.score_book) {
    text += record;
    text += "\r\n";
  }
  return text;
}

namespace {

// SplitText at CR LF with a limit, for a text of ASCII bytes only: there a
// CR LF always starts a character, so a plain search finds the same lines.
// A long history is split in a fraction of the time.
TextList SplitAsciiLines(std::string_view text, size_t limit) {
  TextList pieces;
  size_t start = 0;
  while (pieces.size() < limit) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) break;
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 2;
  }
  if (pieces.size() < limit && start < text.size())
    pieces.emplace_back(text.substr(start));
  return pieces;
}

bool IsAscii(std::string_view text) {
  unsigned char any = 0;
  for (char c : text) any |= static_cast<unsigned char>(c);
  return any < 0x80;
}

}  // namespace

std::optional<TextList> ParseHistoryText(std::string_view file_bytes) {
  const std::string_view text = file_bytes.substr(0, file_bytes.find('\0'));
  TextList pieces = IsAscii(text) ? SplitAsciiLines(text, kCaseCount)
                                  : SplitText(text, "\r\n", kCaseCount);
  if (pieces.size() != static_cast<size_t>(kCaseCount)) return std::nullopt;
  return pieces;
}

int64_t ReplaceScoreBook(Program& p, TextList records) {
  p.score_book.assign(std::make_move_iterator(records.begin()),
                      std::make_move_iterator(records.end()));
  ForgetAccepts(p);
  return RefreshAllTiles(p);
}

}  // namespace velquist
