/*
 * Checks the statistics report by reading the statistics window's edit box after clicking its
 * option controls in a given order. Each test fills slots of `score_book`, where slots 0 and 1 are
 * OLL01 and OLL02 and slot 77 is PLL21. It then opens the window through `Report()` and compares
 * the result with lines joined by `Lines()`. Times are stored in thousandths and shown truncated
 * to hundredths: "1234" shows as 1.23.
 */
#include "results/report.h"

#include <gtest/gtest.h>

#include <functional>

#include "fixture.h"
#include "results/statistics_window.h"

namespace velquist {
namespace {

using testing::ProgramTest;
const char kHeader[] = "以下内容为kelvaro制作的Velquist程序生成：";
const char kOll01[] =
    "OLL01----------==========----------==========----------"
    "出现次数：1，平均成绩：1.23，最快成绩：1.23";
// Times 12345 and 6789 have a mean of 9567, which shows truncated as 9.56; the fastest, 6789,
// shows as 6.78.
const char kOll02[] =
    "OLL02----------==========----------==========----------"
    "出现次数：2，平均成绩：9.56，最快成绩：6.78";
const char kPll21[] =
    "PLL21----------==========----------==========----------"
    "出现次数：1，平均成绩：2.00，最快成绩：2.00";

// The line for a case with no times: its count is 0 and both figures show as 0.00.
Text EmptyLine(const char* set, int number) {
  return Gbk(set + CaseNumberText(number) +
             "----------==========----------==========----------"
             "出现次数：0，平均成绩：0.00，最快成绩：0.00");
}

// Joins lines with CRLF and adds nothing after the last line, so an empty list gives empty text.
Text Lines(const std::vector<Text>& lines) {
  Text out;
  for (const Text& line : lines) out += (out.empty() ? "" : "\r\n") + line;
  return out;
}

// The report as the statistics window shows it after `options` were clicked.
class ReportTest : public ProgramTest {
 protected:
  ReportTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
  }
  void WorkedExample() {
    p().score_book[0] = "1234";
    p().score_book[1] = "12345,6789";
    p().score_book[77] = "2000";
  }
  // The modal script runs while the window is open and clicks the options in order, so clicking
  // the same checkbox twice unticks it. `report` is captured by reference and is filled before
  // `OpenStatisticsWindow` returns.
  Text Report(std::initializer_list<std::string> options) {
    Text report;
    tk_.modal_scripts["StatisticsWindow"] = [&](WindowId w) {
      for (const std::string& o : options) tk_.Click(tk_.Find(w, o));
      report = tk_.GetText(tk_.Find(w, names::kStatsEdit));
    };
    OpenStatisticsWindow(p());
    return report;
  }
};

TEST_F(ReportTest, WorkedExampleForEachScope) {
  WorkedExample();
  // The OLL total is the mean of the shown averages, (1.23 + 9.56) / 2 = 5.395, truncated to 5.39.
  const Text oll = Lines(
      {Gbk(kHeader), Gbk(kOll01), Gbk(kOll02), Gbk("所有OLL总平均为：5.39")});
  const Text pll_section = Lines({Gbk(kPll21), Gbk("所有PLL总平均为：2.00")});
  EXPECT_EQ(Report({names::kStatsOll}), oll);
  EXPECT_EQ(Report({names::kStatsPll}), Lines({Gbk(kHeader), pll_section}));
  // With no clicks the report covers both sets under a single header.
  EXPECT_EQ(Report({}), Lines({oll, pll_section}));
  EXPECT_EQ(Report({names::kStatsPll, names::kStatsBoth}),
            Lines({oll, pll_section}));
}

TEST_F(ReportTest, ShowEmptyListsEveryCaseAndLeavesTheTotalsAlone) {
  WorkedExample();
  std::vector<Text> lines = {Gbk(kHeader), Gbk(kOll01), Gbk(kOll02)};
  // Empty cases fill their places in case order, but the totals stay the same because cases with
  // no times are not counted.
  for (int i = 3; i <= 57; ++i) lines.push_back(EmptyLine("OLL", i));
  lines.push_back(Gbk("所有OLL总平均为：5.39"));
  for (int i = 1; i <= 20; ++i) lines.push_back(EmptyLine("PLL", i));
  lines.push_back(Gbk(kPll21));
  lines.push_back(Gbk("所有PLL总平均为：2.00"));
  EXPECT_EQ(Report({names::kStatsShowEmpty}), Lines(lines));
  // Unticking takes the empty cases away again.
  EXPECT_EQ(Report({names::kStatsShowEmpty, names::kStatsShowEmpty}),
            Lines({Gbk(kHeader), Gbk(kOll01), Gbk(kOll02),
                   Gbk("所有OLL总平均为：5.39"), Gbk(kPll21),
                   Gbk("所有PLL总平均为：2.00")}));
}

TEST_F(ReportTest, EmptyBook) {
  EXPECT_EQ(Report({}), Lines({Gbk(kHeader), Gbk("所有OLL总平均为：0.00"),
                               Gbk("所有PLL总平均为：0.00")}));
  const Text all = Report({names::kStatsShowEmpty});
  EXPECT_NE(all.find(EmptyLine("OLL", 9) + "\r\n" + EmptyLine("OLL", 10)),
            Text::npos);
  EXPECT_NE(
      all.find(Gbk("\r\n所有OLL总平均为：0.00\r\n") + EmptyLine("PLL", 1)),
      Text::npos);
}

TEST_F(ReportTest, SetTotalIsTheTruncatedMeanOfTruncatedAverages) {
  // Averages 5 and 10 hundredths: their mean 7.5 shows as 0.07. The mean of
  // all three times would be 0.08.
  p().score_book[57] = "50";
  p().score_book[58] = "100,109";
  Text report = Report({names::kStatsPll});
  EXPECT_EQ(report.substr(report.rfind("\r\n")),
            Gbk("\r\n所有PLL总平均为：0.07"));
  // With slot 58 cleared, only the 0.05 average is left for the total.
  p().score_book[58].clear();
  report = Report({names::kStatsPll});
  EXPECT_EQ(report.substr(report.rfind("\r\n")),
            Gbk("\r\n所有PLL总平均为：0.05"));
}

TEST_F(ReportTest, OptionClickedDuringABuildDecidesTheReport) {
  WorkedExample();
  Text report;
  tk_.modal_scripts["StatisticsWindow"] = [&](WindowId w) {
    // The user picks PLL while the OLL+PLL report is still being built.
    int calls = 0;
    // The tenth event pump during the show-empty build clicks PLL, so a newer build starts before
    // the first one has finished.
    tk_.on_process_events = [&] {
      if (++calls == 10) tk_.Click(tk_.Find(w, names::kStatsPll));
    };
    tk_.Click(tk_.Find(w, names::kStatsShowEmpty));
    tk_.on_process_events = nullptr;
    report = tk_.GetText(tk_.Find(w, names::kStatsEdit));
  };
  OpenStatisticsWindow(p());
  // Only the latest build's report shows, not the overtaken one's.
  std::vector<Text> lines = {Gbk(kHeader)};
  // The expected report is the PLL-only report with show-empty still on.
  for (int i = 1; i <= 20; ++i) lines.push_back(EmptyLine("PLL", i));
  lines.push_back(Gbk(kPll21));
  lines.push_back(Gbk("所有PLL总平均为：2.00"));
  EXPECT_EQ(report, Lines(lines));
}

}  // namespace
}  // namespace velquist
