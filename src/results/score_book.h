// The score book: one record of accepted times per case, and the summaries
// that the case tiles show.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/case_ref.h"
#include "core/text.h"
#include "program/program.h"
#include "program/score_record.h"

namespace velquist {

struct CaseSummary {
  int32_t count = 0;
  int32_t average = 0;  // hundredths of a second, truncated
  int32_t best = 0;     // hundredths of a second, truncated
};

// Count, average and best; all zero for the empty record.
CaseSummary SummarizeRecord(const Text& record);
CaseSummary SummaryOfTotals(const RecordTotals& totals);
// 956 gives "9.56", 5 gives "0.05", -5 gives "-0.05".
Text CentiText(int32_t hundredths);
Text SummaryLabelText(const CaseSummary& s);
void RefreshTile(Program& p, CaseSet set, int n);
// Writes a summary already known into the case's tile.
void ShowTileSummary(Program& p, CaseSet set, int n, const CaseSummary& s);

// The summaries of a book's records, in their order, and the number of
// their times. Made on any thread: the start sums the recovery copy on one
// of its own.
struct BookSummaries {
  std::vector<CaseSummary> cases;
  int64_t times = 0;
};
BookSummaries SummarizeBook(const std::vector<Text>& records);
// Every tile shows its summary from `s`, made from the records the score
// book holds; `yield` lets window events run after each tile.
void ShowAllSummaries(Program& p, const BookSummaries& s, bool yield);
// Every tile, letting window events run after each; gives the number of
// times in the book.
int64_t RefreshAllTiles(Program& p);

}  // namespace velquist
