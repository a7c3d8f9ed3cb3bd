/*
 * Checks the CSV export of the score book. ScoreBookCsv turns the list of records into a header
 * plus one row per recorded time. The export menu item asks for a path through the save dialog,
 * writes that text there and reports how many times it wrote. The fixture's toolkit stands in for
 * the dialogs: queued answers choose the file, and the tests inspect the dialogs and messages it
 * records. The failure cases check that a write cut short or refused leaves any earlier file, and
 * the folder, as they were.
 */
#include "results/csv_export.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"
#include "file_size_limit.h"
#include "fixture.h"

namespace velquist {
namespace {

using testing::ProgramTest;
namespace fs = std::filesystem;

// Every expected text starts with this header: a UTF-8 byte order mark, then the column names,
// with each line ending in CR LF.
const char kHeader[] =
    "\xEF\xBB\xBF项目,编号,名称,序号,成绩（秒）,成绩（毫秒）\r\n";

TEST(ScoreBookCsvTest, OneRowPerTimeInCaseOrder) {
  std::vector<Text> book(kCaseCount);
  // The records are filled in out of order, yet the rows below come out in case order, OLL before
  // PLL, whichever record was set first.
  book[RecordIndex(CaseSet::kPll, 21) - 1] = "2000";
  book[RecordIndex(CaseSet::kOll, 27) - 1] = "12345,6789,999";
  book[RecordIndex(CaseSet::kOll, 2) - 1] = "5";
  // The seconds column is the milliseconds divided by 1000 and cut to two decimals, not rounded:
  // 12345 gives 12.34 and 999 gives 0.99.
  EXPECT_EQ(ScoreBookCsv(book), std::string(kHeader) +
                                    "OLL,02,OLL 02 点型,1,0.00,5\r\n"
                                    "OLL,27,OLL 27 小鱼,1,12.34,12345\r\n"
                                    "OLL,27,OLL 27 小鱼,2,6.78,6789\r\n"
                                    "OLL,27,OLL 27 小鱼,3,0.99,999\r\n"
                                    "PLL,21,PLL Z,1,2.00,2000\r\n");
  // A book with no times yields the header alone.
  EXPECT_EQ(ScoreBookCsv(std::vector<Text>(kCaseCount)), kHeader);
}

TEST(ScoreBookCsvTest, IrregularRecordsReadAsTheTilesReadThem) {
  std::vector<Text> book(kCaseCount);
  // This record has five fields: the two empty ones and x each count as 0. The empty field after
  // the last comma adds no row, so there are four rows.
  book[0] = "1000,,x,2000,";
  EXPECT_EQ(ScoreBookCsv(book), std::string(kHeader) +
                                    "OLL,01,OLL 01 点型,1,1.00,1000\r\n"
                                    "OLL,01,OLL 01 点型,2,0.00,0\r\n"
                                    "OLL,01,OLL 01 点型,3,0.00,0\r\n"
                                    "OLL,01,OLL 01 点型,4,2.00,2000\r\n");
}

class ExportCsvTest : public ProgramTest {
 protected:
  ExportCsvTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
    // Three times in all, one in the first record and two in the last, which is the count the
    // success message reports.
    p().score_book[0] = "1234";
    p().score_book[77] = "2000,3000";
  }
  // A native path (UTF-8 on Windows too), as the save dialog gives it.
  std::string Target() {
    return NativeString(dir_.path() / std::filesystem::u8path("成绩.csv"));
  }
};

TEST_F(ExportCsvTest, WritesTheChosenFileAndSaysHowManyTimes) {
  // The next save dialog takes the next queued answer; with none queued, the dialog counts as
  // cancelled.
  tk_.save_file_answers.push_back(Target());
  tk_.Click(Main(names::kMenuExportCsv));
  ASSERT_EQ(tk_.save_dialogs.size(), 1u);
  EXPECT_EQ(tk_.save_dialogs[0].title, Gbk("导出为CSV"));
  EXPECT_EQ(tk_.save_dialogs[0].filter, Gbk("CSV 文件 (*.csv)"));
  EXPECT_TRUE(tk_.save_dialogs[0].suggested.ends_with(".csv"));
  // The file holds exactly the text that ScoreBookCsv makes from the same book.
  EXPECT_EQ(testing::ReadFile(NativePath(Target())),
            ScoreBookCsv(p().score_book));
  ASSERT_EQ(tk_.messages.size(), 1u);
  EXPECT_EQ(tk_.messages[0].text, Gbk("导出成功！共导出3条成绩。"));
  EXPECT_EQ(tk_.messages[0].kind, MessageKind::kInformation);
}

// An export cut short leaves its temporary file in the export folder; the
// next start removes it there, and only names of the program's own pattern.
TEST_F(ExportCsvTest, AnExportCutShortIsCleanedAtTheNextStart) {
  testing::TempDir out;
  testing::WriteFile(out.path() / ".velquist-99-1-0.tmp", "half a file");
  testing::WriteFile(out.path() / "mine.tmp", "x");
  testing::WriteFile(out.path() / ".velquist-notes", "x");
  // The note in the data folder names the export folder; without it, RemoveLeftoverExport would
  // have no folder to clean.
  testing::WriteFile(dir_.path() / ".velquist-export", out.str());
  RemoveLeftoverExport(p().data_dir);
  EXPECT_FALSE(fs::exists(out.path() / ".velquist-99-1-0.tmp"));
  EXPECT_TRUE(fs::exists(out.path() / "mine.tmp"));
  EXPECT_TRUE(fs::exists(out.path() / ".velquist-notes"));
  EXPECT_FALSE(fs::exists(dir_.path() / ".velquist-export"));
  // A finished export leaves no note behind.
  tk_.save_file_answers.push_back(Target());
  tk_.Click(Main(names::kMenuExportCsv));
  EXPECT_TRUE(fs::exists(NativePath(Target())));
  EXPECT_FALSE(fs::exists(dir_.path() / ".velquist-export"));
}

TEST_F(ExportCsvTest, CancelWritesNothing) {
  tk_.Click(Main(names::kMenuExportCsv));
  EXPECT_EQ(tk_.save_dialogs.size(), 1u);
  EXPECT_TRUE(tk_.messages.empty());
  EXPECT_FALSE(fs::exists(NativePath(Target())));
}

// A full disk: the old file stays whole and nothing else is left behind.
TEST_F(ExportCsvTest, FailedWriteSaysSoAndKeepsTheOldFile) {
  VELQUIST_NEEDS_FILE_SIZE_LIMIT();
  testing::WriteFile(NativePath(Target()), "old content\r\n");
  std::string big;
  // 5000 five-digit times make one record far larger than the 4096-byte limit below, so the write
  // has to fail partway.
  for (int i = 0; i < 5000; ++i)
    big += (i ? "," : "") + std::to_string(10000 + i);
  p().score_book[5] = big;
  tk_.save_file_answers.push_back(Target());
  {
    // The limit is scoped to the click alone, so the reads and checks after it are not capped.
    testing::FileSizeLimit limit(4096);
    tk_.Click(Main(names::kMenuExportCsv));
  }
  EXPECT_EQ(testing::ReadFile(NativePath(Target())), "old content\r\n");
  ASSERT_EQ(tk_.messages.size(), 1u);
  EXPECT_EQ(tk_.messages[0].kind, MessageKind::kError);
  EXPECT_EQ(tk_.messages[0].title, Gbk("错误"));
  EXPECT_EQ(GbkToUtf8(tk_.messages[0].text),
            "导出失败！\r\n无法写入文件：" + Target() +
                "\r\n原有的同名文件（如果有）没有被改动。");
  // Only the old target may remain as a regular file in the folder, so no temporary copy survives
  // the failed write.
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir_.path()))
    files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST_F(ExportCsvTest, AFolderIsNoFile) {
  // A folder named like a CSV file: choosing it must give an error and leave the folder in place.
  fs::create_directories(dir_.path() / "folder.csv");
  tk_.save_file_answers.push_back((dir_.path() / "folder.csv").string());
  tk_.Click(Main(names::kMenuExportCsv));
  ASSERT_EQ(tk_.messages.size(), 1u);
  EXPECT_EQ(tk_.messages[0].kind, MessageKind::kError);
  EXPECT_TRUE(fs::is_directory(dir_.path() / "folder.csv"));
}

}  // namespace
}  // namespace velquist
