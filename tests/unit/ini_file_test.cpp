/*
 * Tests the INI code on strings and on disk. ParseIni turns bytes into IniLines, IniFind looks a
 * value up, IniSet edits the lines and FormatIni turns them back into bytes. ReadIniFile and
 * WriteIniValues do the same against a file. The tables pin down how lookups treat line ends,
 * ASCII case, blanks, duplicates, zero bytes and two-byte GBK sequences. They also check that an
 * edit leaves every other byte where it was. The last tests check that line breaks are refused and
 * that a write that cannot finish leaves the old file whole.
 */
#include "storage/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "fixture.h"

namespace velquist {
namespace {

using namespace std::string_literals;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Each case parses its file and looks up one key. std::nullopt means the key must be absent, which
// is not the same as an empty value.
TEST(IniFileTest, FindsValuesInWhateverTheFileHolds) {
  // At 100000 bytes this is well past the cut, so only its first 10239 bytes come back.
  const std::string long_value(100000, '7');
  struct Case {
    const char* what;
    std::string file;
    std::string section, key;
    std::optional<std::string> value;
  };
  const std::vector<Case> cases = {
      {"CR LF", "[s]\r\nk=v\r\n", "s", "k", "v"},
      {"LF alone", "[s]\nk=v\nj=w\n", "s", "j", "w"},
      {"no final line end", "[s]\r\nk=v", "s", "k", "v"},
      {"names ignore ASCII case", "[Sect]\r\nKEY=v\r\n", "sECT", "key", "v"},
      {"blanks around names", "[ s ]\r\n\tk =v\r\n", "s", "k", "v"},
      {"value exactly as it stands", "[s]\r\nk= \"v\" \r\n", "s", "k",
       " \"v\" "},
      {"empty value is not missing", "[s]\r\nk=\r\n", "s", "k", ""},
      {"key of another section", "[t]\r\nk=v\r\n[s]\r\n", "s", "k",
       std::nullopt},
      {"key above every section", "k=0\r\n[s]\r\nk=1\r\n", "s", "k", "1"},
      {"missing section", "[t]\r\nk=v\r\n", "s", "k", std::nullopt},
      {"empty file", "", "s", "k", std::nullopt},
      {"duplicate keys: the first", "[s]\r\nk=1\r\nk=2\r\n", "s", "k", "1"},
      {"duplicate sections: the first", "[s]\r\nk=1\r\n[s]\r\nk=2\r\n", "s",
       "k", "1"},
      {"garbage lines around", "\x01\xff\xfe\r\n[s]\r\n\x80\x80\r\nk=v\r\n",
       "s", "k", "v"},
      {"zero byte cuts the value", "[s]\r\nk=ab\0cd\r\n"s, "s", "k", "ab"},
      {"zero byte in another line", "[s]\r\nj=\0\r\nk=v\r\n"s, "s", "k", "v"},
      {"invalid GBK returned as bytes", "[s]\r\nk=\x81\xff\x80\r\n", "s", "k",
       "\x81\xff\x80"},
      // A second byte that looks like a letter is no letter.
      {"second byte is not case-folded", "[\x81\x41]\r\nk=v\r\n", "\x81\x61",
       "k", std::nullopt},
      {"second byte may be ]", "[\x81]x]\r\nk=v\r\n", "\x81]x", "k", "v"},
      {"long value cut", "[s]\r\nk=" + long_value + "\r\n", "s", "k",
       long_value.substr(0, 10239)},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE adds the case label to any failure, since one test runs every row.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IniFind(ParseIni(c.file), c.section, c.key), c.value);
  }
}

// Each case parses before, sets one key and formats again, and after must match byte for byte. A
// new key goes after the last non-blank line of its section, and a new section goes at the end.
// Added lines end in CR LF whatever the file uses.
TEST(IniFileTest, SetKeepsEveryOtherLineInItsPlace) {
  // A line far past the lookup cut checks that writing back never shortens lines.
  const std::string long_line = "big=" + std::string(100000, 'x');
  struct Case {
    const char* what;
    std::string before;
    std::string section, key, value;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"new file", "", "s", "k", "v", "[s]\r\nk=v\r\n"},
      {"in place, spelling kept", "[s]\r\na=1\r\nK =2\r\nb=3\r\n", "s", "k",
       "9", "[s]\r\na=1\r\nK =9\r\nb=3\r\n"},
      {"appended before the blank line", "[s]\r\na=1\r\n\r\n[t]\r\nx=y\r\n",
       "s", "k", "v", "[s]\r\na=1\r\nk=v\r\n\r\n[t]\r\nx=y\r\n"},
      {"section appended at the end", "[t]\r\nx=y", "s", "k", "v",
       "[t]\r\nx=y\r\n[s]\r\nk=v\r\n"},
      {"LF lines keep LF, new lines CR LF", "[s]\nk=1\n\n[t]\n", "s", "j", "2",
       "[s]\nk=1\nj=2\r\n\n[t]\n"},
      {"line end kept in place", "[s]\nk=1\nx\r\n", "s", "k", "2",
       "[s]\nk=2\nx\r\n"},
      {"unterminated last line gets an end once followed", "[s]\nk=1", "t", "k",
       "v", "[s]\nk=1\r\n[t]\r\nk=v\r\n"},
      {"unterminated last line kept", "[s]\nk=1", "s", "k", "22", "[s]\nk=22"},
      {"lone CR stays inside its line", "[s]\r\nx=a\rb\n", "s", "k", "v",
       "[s]\r\nx=a\rb\nk=v\r\n"},
      {"first of duplicate keys", "[s]\r\nk=1\r\nk=2\r\n", "s", "k", "",
       "[s]\r\nk=\r\nk=2\r\n"},
      {"first of duplicate sections", "[s]\r\n[S]\r\nk=2\r\n", "s", "k", "1",
       "[s]\r\nk=1\r\n[S]\r\nk=2\r\n"},
      {"zero bytes and garbage kept", "\0\xff\r\n[s]\r\nj=\0x\r\n"s, "s", "k",
       "v", "\0\xff\r\n[s]\r\nj=\0x\r\nk=v\r\n"s},
      {"long line kept whole", "[s]\r\n" + long_line + "\r\n", "s", "k", "v",
       "[s]\r\n" + long_line + "\r\nk=v\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IniLines ini = ParseIni(c.before);
    IniSet(ini, c.section, c.key, c.value);
    EXPECT_EQ(FormatIni(ini), c.after);
  }
}

// IniSet must refuse a section, key or value that holds CR or LF, and leave the lines as they
// were. WriteIniValues then reports failure but still applies its other entries.
TEST(IniFileTest, LineBreaksNeverReachTheFile) {
  // A pasted "3\r\nOLL=99" must not become a line of its own.
  for (const std::string bad : {"3\r\nOLL=99", "3\nOLL=99", "3\r", "\n"}) {
    SCOPED_TRACE(bad);
    const std::string before = "[s]\r\nk=1\r\n[c]\r\nOLL=3\r\n";
    IniLines ini = ParseIni(before);
    EXPECT_FALSE(IniSet(ini, "s", "k", bad));
    EXPECT_FALSE(IniSet(ini, "s", bad, "1"));
    EXPECT_FALSE(IniSet(ini, bad, "k", "1"));
    EXPECT_EQ(FormatIni(ini), before);

    TempDir dir;
    const std::string path = (dir.path() / "a.ini").string();
    WriteFile(path, before);
    // The other keys are still written; the refused one keeps its line.
    EXPECT_FALSE(WriteIniValues(path, {{"s", "k", bad}, {"s", "j", "2"}}));
    // j=2 lands after k=1 inside [s], and k keeps its old value 1.
    EXPECT_EQ(ReadFile(path), "[s]\r\nk=1\r\nj=2\r\n[c]\r\nOLL=3\r\n");
  }
}

// A missing file reads as no lines, and the first write creates the file.
TEST(IniFileTest, WriteCreatesTheFileAndKeepsOthersKeys) {
  TempDir dir;
  const std::string path = (dir.path() / "a.ini").string();
  EXPECT_TRUE(ReadIniFile(path)->lines.empty());
  EXPECT_TRUE(WriteIniValues(path, {{"s", "k", "1"}}));
  // A section added behind the program's back checks that a later write changes only its own key.
  WriteFile(path, ReadFile(path) + "[other]\r\nx=y\r\n");
  EXPECT_TRUE(WriteIniValues(path, {{"s", "k", "2"}}));
  EXPECT_EQ(ReadFile(path), "[s]\r\nk=2\r\n[other]\r\nx=y\r\n");
  // Section and key names are matched without regard to ASCII case.
  EXPECT_EQ(IniFind(*ReadIniFile(path), "OTHER", "X"), "y");
}

TEST(IniFileTest, FailedWriteLeavesTheOldFileWhole) {
  VELQUIST_NEEDS_FILE_SIZE_LIMIT();
  TempDir dir;
  const std::string path = (dir.path() / "a.ini").string();
  const std::string old = "[s]\r\nk=old\r\n";
  WriteFile(path, old);
  {
    // This caps the file size at 4 bytes more than the old contents, so writing a 100-byte value
    // must fail partway.
    testing::FileSizeLimit full_disk(old.size() + 4);
    EXPECT_FALSE(WriteIniValues(path, {{"s", "k", std::string(100, 'n')}}));
  }
  EXPECT_EQ(ReadFile(path), old);
  // No temporary file is left behind either.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
  // A folder that does not exist.
  EXPECT_FALSE(WriteIniValues((dir.path() / "no" / "a.ini").string(),
                              {{"s", "k", "v"}}));
}

}  // namespace
}  // namespace velquist
