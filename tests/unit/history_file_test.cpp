/*
 * Checks the history file, which saves the score book as text with one record per line ending in
 * CR LF. FormatHistoryText writes that text. ParseHistoryText decides whether a run of bytes forms
 * a usable file and splits it into records. ReadHistoryFile reads a file in pieces under a size
 * cap, and ReplaceScoreBook installs the records and redraws the summary label of every tile. The
 * round trips go through the running program's book and labels. The parsing tests compare against
 * SplitText on random texts, and compare reading a file with parsing the whole buffer across 64
 * KiB read edges.
 */
#include "storage/history_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/files.h"
#include "fixture.h"
#include "results/score_book.h"
#include "ui/main_window_def.h"

namespace velquist {
namespace {

using namespace std::string_literals;

// Makes count lines, each the given text followed by CR LF; Lines(3, "1") is 9 bytes.
std::string Lines(int count, const std::string& line = "") {
  std::string out;
  for (int i = 0; i < count; ++i) out += line + "\r\n";
  return out;
}

class HistoryFileTest : public testing::ProgramTest {
 protected:
  HistoryFileTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
  }
  std::vector<Text> Labels() {
    std::vector<Text> labels;
    for (CaseSet set : {CaseSet::kOll, CaseSet::kPll})
      for (int n = 1; n <= CaseCount(set); ++n)
        labels.push_back(tk_.GetText(p().tiles[set].labels[n]));
    return labels;
  }
};

TEST_F(HistoryFileTest, ExampleBookMakesItsFileAndComesBack) {
  p().score_book.Record(CaseSet::kOll, 1) = "1534,1290";
  p().score_book.Record(CaseSet::kPll, 1) = "2210";
  RefreshAllTiles(p());
  const std::vector<Text> book = p().score_book;
  const std::vector<Text> labels = Labels();

  const Text text = FormatHistoryText(p());
  // 11 bytes for the first line, 56 empty lines of 2 bytes, 6 for 2210 and 20 more empty lines: 11
  // + 112 + 6 + 40 = 169 bytes, 78 lines in all, with the last one also ending in CR LF.
  EXPECT_EQ(text.size(), 169u);
  EXPECT_EQ(text, "1534,1290\r\n" + Lines(56) + "2210\r\n" + Lines(20));

  // Filling the book with other values first makes the labels differ, so the check below proves
  // that the reload redraws them.
  ReplaceScoreBook(p(), TextList(kCaseCount, "9"));
  ASSERT_NE(Labels(), labels);
  const auto records = ParseHistoryText(TextToBytes(text));
  ASSERT_TRUE(records.has_value());
  ReplaceScoreBook(p(), *records);
  EXPECT_EQ(p().score_book, book);
  EXPECT_EQ(Labels(), labels);
}

TEST_F(HistoryFileTest, WhichFilesAreTaken) {
  // The s suffix keeps the zero byte; a plain literal would end the string at it.
  std::string nul_in_40 = Lines(39, "1") + "12\0"s + "34\r\n" + Lines(38, "5");
  std::string digits(50 << 20, '7');
  struct Case {
    const char* what;
    std::string bytes;
    bool taken;
    std::string record_78;
  };
  // Only exactly 78 lines are taken. A 79th line is dropped, and a missing final CR LF is allowed
  // only when the last record is filled. A lone CR or LF is no line break.
  const std::vector<Case> cases = {
      {"written by the program, all empty", Lines(78), true, ""},
      {"no bytes", "", false, ""},
      {"77 lines", Lines(77, "1"), false, ""},
      {"78 lines, no final CR LF, last filled", Lines(77, "1") + "250", true,
       "250"},
      {"78 lines, no final CR LF, last empty", Lines(77, "1"), false, ""},
      {"79 lines: the first 78", Lines(77) + "8\r\n9\r\n", true, "8"},
      {"LF alone", std::string(78, '\n'), false, ""},
      {"zero byte in line 40", nul_in_40, false, ""},
      {"50 MB of digits", digits, false, ""},
      {"lone CR and LF stay in the record", Lines(77) + "a\rb\nc\r\n", true,
       "a\rb\nc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto records = ParseHistoryText(c.bytes);
    ASSERT_EQ(records.has_value(), c.taken);
    if (!c.taken) continue;
    ASSERT_EQ(records->size(), 78u);
    EXPECT_EQ(records->back(), c.record_78);
  }
}

TEST_F(HistoryFileTest, ReplacementTakesAllRecordsAndRefreshesEveryTile) {
  ReplaceScoreBook(p(), TextList(kCaseCount, "1000,2000"));
  TextList loaded(kCaseCount);
  loaded[0] = "abc";  // not examined: one entry worth 0
  ReplaceScoreBook(p(), loaded);
  EXPECT_EQ(p().score_book, loaded);
  const std::vector<Text> labels = Labels();
  EXPECT_EQ(labels[0], SummaryLabelText({1, 0, 0}));
  // Every other tile must have been redrawn, not left showing the summary of 1000,2000.
  for (size_t i = 1; i < labels.size(); ++i)
    EXPECT_EQ(labels[i], InitialSummaryText()) << i;
}

// The lines of a file are those of splitting its text at CR LF, whatever
// bytes it holds (a pure ASCII file takes a quicker path).
TEST(ParseHistoryTextTest, FindsTheSameLinesAsSplittingTheText) {
  const std::string alphabet[] = {"\r\n", "\r\n", "\r\n", "\r",     "\n",
                                  "12",   ",",    "\x81", Gbk("秒")};
  std::mt19937 gen(23);
  std::uniform_int_distribution<size_t> pick(0, std::size(alphabet) - 1);
  std::uniform_int_distribution<int> length(200, 280);
  for (int round = 0; round < 400; ++round) {
    std::string text;
    // Half the texts keep to ASCII.
    const size_t top = round % 2 ? std::size(alphabet) : 6;
    for (int k = length(gen); k > 0; --k) text += alphabet[pick(gen) % top];
    const TextList want = SplitText(text, "\r\n", kCaseCount);
    const auto got = ParseHistoryText(text);
    // A text is taken exactly when splitting finds kCaseCount lines, and then with those same
    // records.
    ASSERT_EQ(got.has_value(), want.size() == size_t{kCaseCount}) << round;
    if (got) {
      ASSERT_EQ(*got, want) << round;
    }
  }
}

// Reading a file takes the lines ParseHistoryText finds in its bytes, also
// where a CR LF, a two-byte character or a zero byte lies across the edge of
// a 64 KiB read.
TEST(ReadHistoryFileTest, ReadsTheLinesOfTheWholeBytes) {
  testing::TempDir dir;
  const std::string path = (dir.path() / "history.txt").string();
  auto read_back = [&](const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return ReadHistoryFile(path, kScoreFileMax);
  };
  const std::string edge_pieces[] = {"\r\n", "\x81\r\n", "\xCC\xEC", "\0"s,
                                     "\r\r\n"};
  for (const std::string& piece : edge_pieces) {
    for (int shift = -3; shift <= 1; ++shift) {
      const std::string head = Lines(38, "1234");
      // head is 38 lines of 6 bytes, 228 in all. The run of 7s pads the text so the piece starts
      // at offset 65536 + shift, from three bytes before the read edge to one byte after it.
      std::string bytes = head + std::string(65536 + shift - head.size(), '7') +
                          piece + "5\r\n" + Lines(40, "6");
      SCOPED_TRACE(::testing::PrintToString(piece) + " at " +
                   std::to_string(shift));
      EXPECT_EQ(read_back(bytes), ParseHistoryText(bytes));
    }
  }
  std::mt19937 gen(78);
  const std::string alphabet[] = {
      "\r\n", "\r", "\n", std::string(900, '3'), ",", "\x81", Gbk("秒")};
  std::uniform_int_distribution<size_t> pick(0, std::size(alphabet) - 1);
  for (int round = 0; round < 30; ++round) {
    std::string bytes;
    while (bytes.size() < 150000) bytes += alphabet[pick(gen)];
    ASSERT_EQ(read_back(bytes), ParseHistoryText(bytes)) << round;
  }
  // Too large, a folder, no file: nothing.
  std::ofstream(path, std::ios::binary) << Lines(78, "1");
  // 78 lines of "1" plus CR LF are 234 bytes: a cap of exactly 234 reads the file, and a cap of
  // 233 refuses it.
  EXPECT_TRUE(ReadHistoryFile(path, 78 * 3).has_value());
  EXPECT_FALSE(ReadHistoryFile(path, 78 * 3 - 1).has_value());
  // A folder and a missing path both give no records.
  EXPECT_FALSE(ReadHistoryFile(dir.str(), kScoreFileMax).has_value());
  EXPECT_FALSE(ReadHistoryFile(path + ".none", kScoreFileMax).has_value());
}

}  // namespace
}  // namespace velquist
