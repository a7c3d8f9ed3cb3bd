#include "results/score_book.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace velquist {

CaseSummary SummarizeRecord(const Text& record) {
  return SummaryOfTotals(ScanRecord(record));
}

CaseSummary SummaryOfTotals(const RecordTotals& t) {
  CaseSummary s;
  if (t.count == 0) return s;
  s.count = static_cast<int32_t>(t.count);
  // Integer division truncates toward zero, as the shown hundredths must:
  // a mean of 99.9 hundredths shows as 0.99.
  s.average = static_cast<int32_t>(t.sum / (10 * t.count));
  s.best = t.min / 10;
  return s;
}

Text CentiText(int32_t hundredths) {
  // A negative value (only from an odd loaded record) keeps its sign in
  // front: -5 reads "-0.05", not "0.-5".
  if (hundredths < 0) {
    const int64_t magnitude = -static_cast<int64_t>(hundredths);
    Text digits = std::to_string(magnitude);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return "-" + digits.substr(0, digits.size() - 2) + "." +
           digits.substr(digits.size() - 2);
  }
  const Text t = IntToText(hundredths);
  if (t.size() == 1) return "0.0" + t;
  if (t.size() == 2) return "0." + t;
  return t.substr(0, t.size() - 2) + "." + t.substr(t.size() - 2);
}

Text SummaryLabelText(const CaseSummary& s) {
  static const Text kCount = Gbk("出现次数：");
  static const Text kAverage = Gbk("\r\n平均成绩：");
  static const Text kBest = Gbk("\r\n最快成绩：");
  // A record without entries has count 0 and shows zeros throughout.
  return kCount + IntToText(s.count) + kAverage + CentiText(s.average) + kBest +
         CentiText(s.best);
}

void RefreshTile(Program& p, CaseSet set, int n) {
  ShowTileSummary(p, set, n, SummarizeRecord(p.score_book.Record(set, n)));
}

void ShowTileSummary(Program& p, CaseSet set, int n, const CaseSummary& s) {
  p.tk.SetText(p.tiles[set].labels[n], SummaryLabelText(s));
  if (p.record_refreshed) p.record_refreshed(set, n);
}

BookSummaries SummarizeBook(const std::vector<Text>& records) {
  BookSummaries s;
  s.cases.reserve(records.size());
  for (const Text& record : records) {
    const RecordTotals totals = ScanRecord(record);
    s.cases.push_back(SummaryOfTotals(totals));
    s.times += totals.count;
  }
  return s;
}

void ShowAllSummaries(Program& p, const BookSummaries& s, bool yield) {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    for (int n = 1; n <= CaseCount(set); ++n) {
      const size_t index = RecordIndex(set, n) - 1;
      if (index < s.cases.size()) ShowTileSummary(p, set, n, s.cases[index]);
      // Keeps the window painting while the 78 labels change.
      if (yield) p.tk.ProcessEvents();
    }
  }
}

int64_t RefreshAllTiles(Program& p) {
  const BookSummaries s = SummarizeBook(p.score_book);
  ShowAllSummaries(p, s, true);
  return s.times;
}

}  // namespace velquist
