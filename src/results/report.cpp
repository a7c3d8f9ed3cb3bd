#include "results/report.h"

#include <cstdint>

#include "core/case_ref.h"
#include "results/score_book.h"

namespace velquist {

namespace {

const Text& Separator() {
  static const Text kSeparator =
      "----------==========----------==========----------" + Gbk("出现次数：");
  return kSeparator;
}

// Appends one set's lines and its total; false when the build was overtaken
// while events ran.
bool AppendSection(Program& p, ReportView& view, int generation, CaseSet set,
                   Text& report) {
  static const Text kAverage = Gbk("，平均成绩：");
  static const Text kBest = Gbk("，最快成绩：");
  static const Text kNoEntries = Gbk("0，平均成绩：0.00，最快成绩：0.00");
  const Text prefix = Text("\r\n") + SetName(set);
  int64_t average_sum = 0;
  int64_t cases_with_entries = 0;
  for (int n = 1; n <= CaseCount(set); ++n) {
    const Text& record = p.score_book.Record(set, n);
    if (!record.empty()) {
      const CaseSummary s = SummarizeRecord(record);
      report += prefix + CaseNumberText(n) + Separator() + IntToText(s.count) +
                kAverage + CentiText(s.average) + kBest + CentiText(s.best);
      average_sum += s.average;
      ++cases_with_entries;
    } else if (p.tk.IsChecked(view.show_empty)) {
      report += prefix + CaseNumberText(n) + Separator() + kNoEntries;
    }
    // Keeps the window painting; a click on an option may start a new build.
    p.tk.ProcessEvents();
    if (view.generation != generation) return false;
  }
  // A mean of the truncated case averages, truncated once more.
  const int32_t set_average =
      cases_with_entries == 0
          ? 0
          : static_cast<int32_t>(average_sum / cases_with_entries);
  report += Gbk(set == CaseSet::kOll ? "\r\n所有OLL总平均为："
                                     : "\r\n所有PLL总平均为：") +
            CentiText(set_average);
  return true;
}

}  // namespace

void BuildReport(Program& p, ReportView& view) {
  const int generation = ++view.generation;
  Text report = Gbk("以下内容为kelvaro制作的Velquist程序生成：");
  const bool only_oll = p.tk.IsChecked(view.only_oll);
  const bool only_pll = !only_oll && p.tk.IsChecked(view.only_pll);
  const bool oll = !only_pll;
  const bool pll = !only_oll;
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    if (set == CaseSet::kOll ? !oll : !pll) continue;
    if (!AppendSection(p, view, generation, set, report)) return;
    p.tk.SetText(view.edit, report);
  }
}

}  // namespace velquist
