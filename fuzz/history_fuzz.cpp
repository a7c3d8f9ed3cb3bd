// A history file of any content: the parse takes exactly 78 records or none,
// every record gives a summary, and a taken file survives a save and a load.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "core/case_ref.h"
#include "core/text.h"
#include "program/program.h"
#include "results/score_book.h"
#include "storage/history_file.h"
#include "toolkit/memory/memory_toolkit.h"

using namespace velquist;

namespace {

// Whether the text ends in a lead byte without its second byte. Such a byte
// swallows the CR of a line end appended after it.
bool EndsInLoneLeadByte(std::string_view text) {
  size_t i = 0;
  while (i < text.size())
    i += static_cast<unsigned char>(text[i]) >= 0x80 ? 2 : 1;
  return i > text.size();
}

// The summary the tiles show, worked out the slow way over SplitText.
void CheckSummary(const Text& record) {
  const TextList pieces = SplitText(record, ",");
  int64_t sum = 0;
  int32_t min = pieces.empty() ? 0 : std::numeric_limits<int32_t>::max();
  for (const Text& piece : pieces) {
    const int32_t entry = TextToInt(piece);
    sum += entry;
    if (entry < min) min = entry;
  }
  const RecordTotals totals = ScanRecord(record);
  if (totals.count != static_cast<int64_t>(pieces.size()) ||
      totals.sum != sum || totals.min != min)
    std::abort();
  const CaseSummary s = SummarizeRecord(record);
  if (s.count != static_cast<int32_t>(pieces.size())) std::abort();
  if (pieces.empty() && (s.average != 0 || s.best != 0)) std::abort();
  if (!pieces.empty() &&
      (s.average != sum / (10 * static_cast<int64_t>(pieces.size())) ||
       s.best != min / 10))
    std::abort();
  SummaryLabelText(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto records = ParseHistoryText(bytes);
  if (!records) return 0;
  if (records->size() != static_cast<size_t>(kCaseCount)) std::abort();
  for (const Text& record : *records) CheckSummary(record);
  static MemoryToolkit tk;
  static Program p(tk, "");
  p.score_book.assign(records->begin(), records->end());
  // Saving what was loaded and loading it again gives the same records; only
  // an unterminated last line that ends in a lone lead byte keeps the CR LF
  // appended to it.
  const auto reloaded = ParseHistoryText(TextToBytes(FormatHistoryText(p)));
  if (!reloaded) std::abort();
  for (size_t i = 0; i < records->size(); ++i) {
    const Text& before = (*records)[i];
    const Text& after = (*reloaded)[i];
    if (after == before) continue;
    if (i + 1 == records->size() && EndsInLoneLeadByte(before) &&
        after == before + "\r\n")
      continue;
    std::abort();
  }
  return 0;
}
