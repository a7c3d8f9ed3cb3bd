#include "results/score_book.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "results/undo.h"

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

void RefreshAllTiles(Program& p) {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    for (int n = 1; n <= CaseCount(set); ++n) {
      RefreshTile(p, set, n);
      // Keeps the window painting while the 78 labels change.
      p.tk.ProcessEvents();
    }
  }
}

void ResetScores(Program& p) {
  if (p.tk.MessageBox(Gbk("请问您真的要重置成绩吗？"), MessageKind::kQuestion,
                      Gbk("请确认")) != Answer::kYes)
    return;
  for (Text& record : p.score_book) Text().swap(record);  // frees the text
  ForgetAccepts(p);
  RefreshAllTiles(p);
  ScoreBookChanged(p);
}

}  // namespace velquist
