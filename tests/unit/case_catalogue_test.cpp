/*
 * Checks how the case catalogue turns case numbers into record indexes, picture paths and hint
 * files, and how it loads them into a Program built on a temporary directory that MakeCaseFiles
 * fills. Start() loads the catalogue, after which tiles, hints and missing_files can be read back.
 * LoadFormulaHints and HintFileText are also driven directly with hand-written files. Missing
 * files are gathered into one list that ends the program, while an undecodable picture only leaves
 * its box blank.
 */
#include "program/case_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"
#include "fixture.h"

namespace velquist {
namespace {

using testing::ProgramTest;
namespace fs = std::filesystem;

// PLL record indexes follow the 57 OLL ones, so PLL 1 is record 58 and PLL 21 is 57 + 21 = 78;
// case numbers below ten get a leading zero.
TEST(CaseRefTest, NumbersAndRecordIndexes) {
  EXPECT_EQ(RecordIndex(CaseSet::kOll, 1), 1);
  EXPECT_EQ(RecordIndex(CaseSet::kOll, 57), 57);
  EXPECT_EQ(RecordIndex(CaseSet::kPll, 1), 58);
  EXPECT_EQ(RecordIndex(CaseSet::kPll, 21), 78);
  EXPECT_EQ(CaseNumberText(1), "01");
  EXPECT_EQ(CaseNumberText(9), "09");
  EXPECT_EQ(CaseNumberText(10), "10");
  EXPECT_EQ(CaseNumberText(57), "57");
}

class CatalogueTest : public ProgramTest {
 protected:
  CatalogueTest() { testing::MakeCaseFiles(dir_.path()); }
  // The case directory with a trailing native separator, which is the prefix every expected path
  // starts with.
  std::string D() const { return dir_.str() + NativeSeparator(); }
};

TEST_F(CatalogueTest, PicturePathsJoinTheProgramDirectory) {
  Start();
  const std::string s = NativeSeparator();
  // OLL pictures are .bmp and PLL pictures .gif, each named by its two-digit case number inside a
  // folder named after the set.
  EXPECT_EQ(CasePicturePath(p(), CaseSet::kOll, 7), D() + "OLL" + s + "07.bmp");
  EXPECT_EQ(CasePicturePath(p(), CaseSet::kOll, 10),
            D() + "OLL" + s + "10.bmp");
  EXPECT_EQ(CasePicturePath(p(), CaseSet::kPll, 21),
            D() + "PLL" + s + "21.gif");
}

TEST_F(CatalogueTest, EveryTileBelongsToItsCase) {
  Start();
  EXPECT_TRUE(p().missing_files.empty());
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    const std::string nm = SetName(set);
    for (int n = 1; n <= CaseCount(set); ++n) {
      const std::string nn = nm + CaseNumberText(n);
      const SetTiles& t = p().tiles[set];
      // Each set keeps three tiles per case, indexed by case number, and each control name is a
      // fixed prefix followed by the set name and the two-digit number.
      EXPECT_EQ(tk_.Def(t.pictures[n]).name, "图片框" + nn);
      EXPECT_EQ(tk_.Def(t.labels[n]).name, "标签" + nn);
      EXPECT_EQ(tk_.Def(t.checks[n]).name, "选择框不出现" + nn);
      // The stand-in picture of case n holds its own name.
      EXPECT_EQ(tk_.GetPicture(t.pictures[n]), nn);
      EXPECT_EQ(p().Hint(set, n), "hint " + nm + " " + std::to_string(n));
    }
  }
}

TEST_F(CatalogueTest, MissingFilesAreListedInOrderAndStopTheProgram) {
  fs::remove(dir_.path() / "OLL" / "05.bmp");
  fs::remove(dir_.path() / "PLL" / "PLL.txt");
  Start();
  const std::string s = NativeSeparator();
  // Each missing path is preceded by CRLF, so the list begins with a line break and appends
  // directly onto the message text; OLL files come before PLL files.
  const Text expected = "\r\n" + D() + "OLL" + s + "05.bmp" + "\r\n" + D() +
                        "PLL" + s + "PLL.txt";
  EXPECT_EQ(p().missing_files, expected);
  ASSERT_EQ(tk_.messages.size(), 1u);
  EXPECT_EQ(tk_.messages[0].title, Gbk("严重问题"));
  EXPECT_EQ(tk_.messages[0].kind, MessageKind::kError);
  EXPECT_EQ(tk_.messages[0].text,
            Gbk("以下文件不存在，程序无法继续运行！") + expected);
  // The program ends before it writes its settings, so no OP.ini appears.
  EXPECT_TRUE(tk_.Ending());
  EXPECT_FALSE(tk_.IsAlive(p().main_window));
  EXPECT_FALSE(fs::exists(dir_.path() / "OP.ini"));
}

TEST_F(CatalogueTest, MissingPllPicturesThreeAndTwelve) {
  fs::remove(dir_.path() / "PLL" / "03.gif");
  fs::remove(dir_.path() / "PLL" / "12.gif");
  Start();
  const std::string s = NativeSeparator();
  ASSERT_EQ(tk_.messages.size(), 1u);
  // Two missing pictures of one set are listed in ascending case order.
  EXPECT_EQ(tk_.messages[0].text, Gbk("以下文件不存在，程序无法继续运行！") +
                                      "\r\n" + D() + "PLL" + s + "03.gif" +
                                      "\r\n" + D() + "PLL" + s + "12.gif");
}

TEST_F(CatalogueTest, HintFilesSplitAtCrLfOnly) {
  struct Row {
    std::string file;
    std::vector<std::string> first;  // leading hints expected
    size_t count;
  };
  std::string lines57, lines58;
  // Builds 57 CRLF-terminated lines a1 to a57; the 58-line version adds one more line, which is
  // dropped because the OLL hint list stops at 57.
  for (int i = 1; i <= 57; ++i) lines57 += "a" + std::to_string(i) + "\r\n";
  lines58 = lines57 + "extra\r\n";
  // An empty line between two CRLFs stays as an empty hint, and a bare LF never splits. A final
  // line without a break still counts, and a NUL byte ends the text, so of the 10 bytes in the
  // last row only "a" and "b" survive.
  const Row rows[] = {
      {lines57, {"a1", "a2"}, 57},
      {lines58, {"a1"}, 57},
      {"x\r\n\r\nz\r\n", {"x", "", "z"}, 3},
      {"x\ny\nz\n", {"x\ny\nz\n"}, 1},
      {"last without break", {"last without break"}, 1},
      {std::string("a\r\nb\0c\r\nd", 10), {"a", "b"}, 2},
  };
  for (const Row& r : rows) {
    testing::WriteFile(dir_.path() / "OLL" / "OLL.txt", r.file);
    // A fresh Program for each row, so no hints carry over from the previous row.
    Program q(tk_, dir_.str());
    LoadFormulaHints(q, CaseSet::kOll);
    const TextList& hints = q.formula_hints[CaseSet::kOll];
    ASSERT_EQ(hints.size(), r.count) << r.file;
    for (size_t i = 0; i < r.first.size(); ++i) EXPECT_EQ(hints[i], r.first[i]);
    // A short file leaves the rest of the cases with an empty hint.
    EXPECT_EQ(q.Hint(CaseSet::kOll, 57), r.count == 57 ? "a57" : "");
  }
}

TEST(HintFileTextTest, Utf8FilesAreConvertedAndGbkKept) {
  // "R U R' 顶层" as an editor on each system saves it.
  const std::string gbk = "R U R' \xB6\xA5\xB2\xE3";
  const std::string utf8 = "R U R' \xE9\xA1\xB6\xE5\xB1\x82";
  const std::string bom = "\xEF\xBB\xBF";
  struct Row {
    std::string file;
    std::string text;
  } const rows[] = {
      {gbk, gbk},
      {utf8, gbk},
      {bom + utf8, gbk},
      // The mark alone decides: its first move is not lost.
      {bom + "R U R'\r\nF", "R U R'\r\nF"},
      {"R U R'\r\nF", "R U R'\r\nF"},
      // Half a UTF-8 character is no UTF-8: the bytes stay as they are.
      {"R \xE9\xA1", "R \xE9\xA1"},
      // PLL names with the full-width colon, both ways.
      {"T\xEF\xBC\x9AR U", "T\xA3\xBAR U"},
      {"T\xA3\xBAR U", "T\xA3\xBAR U"},
      {std::string("\xEF\xBB\xBF"
                   "a\0b",
                   6),
       "a"},
      {"", ""},
  };
  // HintFileText turns UTF-8 input, with or without the byte-order mark, into GBK and drops the
  // mark. It leaves GBK and plain ASCII as they are, and cuts the text at a NUL byte. Bytes that
  // do not form complete UTF-8 pass through unchanged.
  for (const Row& r : rows) EXPECT_EQ(HintFileText(r.file), r.text) << r.file;
}

TEST_F(CatalogueTest, Utf8HintFileKeepsItsFirstMove) {
  testing::WriteFile(dir_.path() / "PLL" / "PLL.txt",
                     "\xEF\xBB\xBFT\xEF\xBC\x9AR U R' U'\r\nU2\r\n");
  Start();
  // The mark is stripped before the text is split, so the first hint begins with the case letter.
  EXPECT_EQ(p().Hint(CaseSet::kPll, 1), "T\xA3\xBAR U R' U'");
  EXPECT_EQ(p().Hint(CaseSet::kPll, 2), "U2");
}

// Hints edited in the user's data directory win over the installed ones;
// a data directory without them leaves the installed ones in use.
TEST_F(CatalogueTest, HintsInTheDataDirectoryComeFirst) {
  testing::TempDir data;
  testing::WriteFile(data.path() / "OLL" / "OLL.txt", "mine\r\n");
  Program q(tk_, dir_.str());
  // Only OLL has a file in the data directory, so FormulaHintPath chooses per set: OLL from the
  // data directory, PLL falling back to the program directory.
  q.data_dir = data.str();
  EXPECT_EQ(
      FormulaHintPath(q, CaseSet::kOll),
      data.str() + NativeSeparator() + "OLL" + NativeSeparator() + "OLL.txt");
  EXPECT_EQ(FormulaHintPath(q, CaseSet::kPll),
            D() + "PLL" + NativeSeparator() + "PLL.txt");
  LoadFormulaHints(q, CaseSet::kOll);
  LoadFormulaHints(q, CaseSet::kPll);
  EXPECT_EQ(q.Hint(CaseSet::kOll, 1), "mine");
  EXPECT_EQ(q.Hint(CaseSet::kPll, 1), "hint PLL 1");
  // Pictures always come from the case directory.
  EXPECT_EQ(CasePicturePath(q, CaseSet::kOll, 1),
            D() + "OLL" + NativeSeparator() + "01.bmp");
}

TEST_F(CatalogueTest, UndecodablePictureLeavesTheBoxBlankButLoads) {
  // An empty picture file still exists, so it is not listed as missing and loading carries on.
  testing::WriteFile(dir_.path() / "OLL" / "01.bmp", "");
  Start();
  EXPECT_TRUE(p().missing_files.empty());
  EXPECT_TRUE(tk_.GetPicture(p().tiles[CaseSet::kOll].pictures[1]).empty());
}

}  // namespace
}  // namespace velquist
