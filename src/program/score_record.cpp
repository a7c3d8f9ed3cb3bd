#include "program/score_record.h"

#include <algorithm>
#include <limits>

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

RecordTotals ScanRecord(std::string_view record) {
  RecordTotals t;
  t.min = std::numeric_limits<int32_t>::max();
  ForEachEntry(record, [&t](int32_t entry) {
    ++t.count;
    t.sum += entry;
    t.min = std::min(t.min, entry);
  });
  if (t.count == 0) t.min = 0;
  return t;
}

}  // namespace velquist
