#include "program/score_record.h"

#include <algorithm>
#include <limits>
#include <string>

namespace velquist {

// Skips TextToInt's folding pass for plain digits; nine of them cannot
// overflow.
int32_t EntryValue(std::string_view piece) {
  if (piece.empty() || piece.size() > 9) return TextToInt(piece);
  int32_t value = 0;
  for (char c : piece) {
    if (c < '0' || c > '9') return TextToInt(piece);
    value = value * 10 + (c - '0');
  }
  return value;
}

// The pieces are those of ForEachEntry; a piece of up to nine plain digits,
// all the program writes, is summed as it is passed, the rest goes through
// EntryValue. A long record is read at about a byte per step.
RecordTotals ScanRecord(std::string_view record) {
  RecordTotals t;
  t.min = std::numeric_limits<int32_t>::max();
  const auto take = [&t](int32_t entry) {
    ++t.count;
    t.sum += entry;
    t.min = std::min(t.min, entry);
  };
  const size_t size = record.size();
  size_t start = 0;
  size_t i = 0;
  uint32_t value = 0;
  bool plain = true;
  while (i < size) {
    const unsigned char c = static_cast<unsigned char>(record[i]);
    if (c == ',') {
      const size_t length = i - start;
      take(plain && length > 0 && length <= 9
               ? static_cast<int32_t>(value)
               : EntryValue(record.substr(start, length)));
      start = ++i;
      value = 0;
      plain = true;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      ++i;
    } else {
      plain = false;
      i += c >= 0x80 ? 2 : 1;
    }
  }
  if (start < size) {
    const size_t length = size - start;
    take(plain && length <= 9 ? static_cast<int32_t>(value)
                              : EntryValue(record.substr(start)));
  }
  if (t.count == 0) t.min = 0;
  return t;
}

RecordTotals AppendedTotals(const RecordTotals& before,
                            std::string_view old_record, int32_t entry) {
  // After a digit the comma starts a character and nothing before it
  // changes; after anything else (a trailing comma, a lone lead byte of a
  // loaded record) the whole record is read again.
  if (!old_record.empty() &&
      (old_record.back() < '0' || old_record.back() > '9'))
    return ScanRecord(std::string(old_record) + "," + IntToText(entry));
  RecordTotals t = before;
  t.min = t.count == 0 ? entry : std::min(t.min, entry);
  ++t.count;
  t.sum += entry;
  return t;
}

}  // namespace velquist
