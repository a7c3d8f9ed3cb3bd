// Reading a record of the score book: its entries, one pass, in place. The
// one scanner of records; the tiles, the report, the trend, the export and
// the slow-case draw all read records through it, so they agree on every
// odd record a hand-edited file may hold.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/text.h"

namespace velquist {

// The entries of a record in one pass: their count, exact sum and smallest
// value (0 when there are none).
struct RecordTotals {
  int64_t count = 0;
  int64_t sum = 0;
  int32_t min = 0;
};
RecordTotals ScanRecord(std::string_view record);
// The totals of `old_record` with `entry` appended after a comma, from the
// totals `before` of the old record without reading it again when it ends
// in a digit.
RecordTotals AppendedTotals(const RecordTotals& before,
                            std::string_view old_record, int32_t entry);

// TextToInt of one entry, quicker for the plain digits the program writes.
int32_t EntryValue(std::string_view piece);

// Calls take(start, end) with the byte span of each entry of a record, in
// order: the pieces of SplitText(record, ","), where commas count only at a
// character start and a trailing empty piece is dropped. Scanning in place
// keeps a long record free of one allocation per entry.
template <typename Take>
void ForEachPiece(std::string_view record, Take&& take) {
  size_t start = 0;
  size_t i = 0;
  while (i < record.size()) {
    const char c = record[i];
    if (c == ',') {
      take(start, i);
      start = ++i;
    } else {
      i += static_cast<unsigned char>(c) >= 0x80 ? 2 : 1;
    }
  }
  if (start < record.size()) take(start, record.size());
}

// Calls take(value) for each entry of a record, in order (the pieces of
// ForEachPiece).
template <typename Take>
void ForEachEntry(std::string_view record, Take&& take) {
  ForEachPiece(record, [&](size_t start, size_t end) {
    take(EntryValue(record.substr(start, end - start)));
  });
}

}  // namespace velquist
