#include "storage/history_file.h"

#include <iterator>
#include <utility>
#include <vector>

#include "core/case_ref.h"
#include "core/files.h"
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

// Where the lines of a history text lie, found from its bytes fed in pieces
// in order: the lines of SplitText(text, "\r\n", 78) for the text up to its
// first zero byte. A CR LF counts only at a character start (a byte of 0x80
// or above is stepped over with the next one).
class LineBounds {
 public:
  // False once nothing more is needed: a zero byte or the 78th line seen.
  bool Feed(std::string_view piece) {
    size_t i = 0;
    if (IsPlainAscii(piece)) {
      // Every byte starts a character, so a plain search finds each CR LF;
      // only the first byte may still belong to the last piece's end.
      if (trail_ && !Step(piece[i++])) return false;
      if (cr_ && i < piece.size() && piece[i] == '\n' && !Step(piece[i++]))
        return false;
      cr_ = false;
      for (size_t crlf; (crlf = piece.find("\r\n", i)) != piece.npos;) {
        offset_ += crlf - i;
        i = crlf + 2;
        if (!EndLine(offset_ + 2)) return false;
      }
      offset_ += piece.size() - i;
      cr_ = i < piece.size() && piece.back() == '\r';
      return true;
    }
    for (; i < piece.size(); ++i)
      if (!Step(piece[i])) return false;
    return !ended_;
  }

  // Each line's [begin, end) when the text holds exactly 78 of them.
  std::optional<std::vector<std::pair<uint64_t, uint64_t>>> Lines() {
    End();
    if (lines_.size() != static_cast<size_t>(kCaseCount)) return std::nullopt;
    return lines_;
  }

 private:
  static bool IsPlainAscii(std::string_view piece) {
    unsigned char any = 0;
    bool zero = false;
    for (const char c : piece) {
      any |= static_cast<unsigned char>(c);
      zero |= c == '\0';
    }
    return any < 0x80 && !zero;
  }

  // One byte, in order.
  bool Step(char c) {
    if (c == '\0') return End();
    const uint64_t at = offset_++;
    if (trail_) {
      trail_ = cr_ = false;
      return true;
    }
    if (cr_ && c == '\n') {
      cr_ = false;
      offset_ = at - 1;
      return EndLine(at + 1);
    }
    trail_ = static_cast<unsigned char>(c) >= 0x80;
    cr_ = c == '\r';
    return true;
  }

  // A line ends at offset_ (its CR LF not counted); the next begins at
  // `next`.
  bool EndLine(uint64_t next) {
    lines_.push_back({start_, offset_});
    start_ = offset_ = next;
    return lines_.size() < static_cast<size_t>(kCaseCount) || End();
  }

  bool End() {
    if (!ended_ && lines_.size() < static_cast<size_t>(kCaseCount) &&
        start_ < offset_)
      lines_.push_back({start_, offset_});
    ended_ = true;
    return false;
  }

  std::vector<std::pair<uint64_t, uint64_t>> lines_;
  uint64_t offset_ = 0;
  uint64_t start_ = 0;
  bool trail_ = false;  // the next byte is the second of a character
  bool cr_ = false;     // the last byte was a CR at a character start
  bool ended_ = false;
};

}  // namespace

std::optional<TextList> ParseHistoryText(std::string_view file_bytes) {
  LineBounds bounds;
  bounds.Feed(file_bytes);
  const auto lines = bounds.Lines();
  if (!lines) return std::nullopt;
  TextList records;
  records.reserve(lines->size());
  for (const auto& [begin, end] : *lines)
    records.emplace_back(file_bytes.substr(begin, end - begin));
  return records;
}

std::optional<TextList> ReadHistoryFile(const std::string& path,
                                        uint64_t max_size) {
  ReadOnlyFile file(path);
  if (!file.is_open() || file.size() > max_size) return std::nullopt;
  // First where the lines lie, through one small buffer; then each line
  // straight into its record. A long history is never held twice.
  LineBounds bounds;
  std::string piece(64 * 1024, '\0');
  for (uint64_t at = 0;;) {
    const int64_t n = file.ReadAt(at, piece.data(), piece.size());
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    if (!bounds.Feed(std::string_view(piece.data(), static_cast<size_t>(n))))
      break;
    at += static_cast<uint64_t>(n);
  }
  const auto lines = bounds.Lines();
  if (!lines) return std::nullopt;
  TextList records(lines->size());
  for (size_t i = 0; i < records.size(); ++i) {
    const auto [begin, end] = (*lines)[i];
    records[i].resize(static_cast<size_t>(end - begin));
    // The file cannot have grown shorter unless someone else changed it
    // meanwhile: then it is not read at all.
    if (!records[i].empty() &&
        file.ReadAt(begin, records[i].data(), records[i].size()) !=
            static_cast<int64_t>(records[i].size()))
      return std::nullopt;
  }
  return records;
}

namespace {

void TakeRecords(Program& p, TextList records) {
  p.score_book.assign(std::make_move_iterator(records.begin()),
                      std::make_move_iterator(records.end()));
  ForgetAccepts(p);
}

}  // namespace

int64_t ReplaceScoreBook(Program& p, TextList records) {
  TakeRecords(p, std::move(records));
  return RefreshAllTiles(p);
}

int64_t ReplaceScoreBook(Program& p, TextList records,
                         const BookSummaries& summaries) {
  TakeRecords(p, std::move(records));
  ShowAllSummaries(p, summaries, false);
  return summaries.times;
}

}  // namespace velquist
