/*
 * Checks the settings file OP.ini in the data directory. Each ProgramRun builds a fresh toolkit
 * and Program over the same directory: LoadMainWindow reads the file, and closing the main window
 * writes it. Options mirrors the controls so a run's whole state can be compared at once; Apply
 * sets it through the controls and Read takes it back. The tests cover defaults, round trips,
 * foreign lines and line ends that must be kept, exact value matching, bad excluded lists that end
 * the program without a write, and writes that fail or meet a link, a folder or a read-only file.
 */
#include "storage/settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "fixture.h"
#include "storage/ini_file.h"

namespace velquist {
namespace {

using testing::ReadFile;
using testing::WriteFile;
// The six groups of options as the main window's controls hold them.
struct Options {
  // These defaults are what a first run with no file shows.
  bool real_frequency = false;
  bool pll = true;
  Text countdown = "3";
  Text reveal = "2";
  std::set<int> oll_excluded;
  std::set<int> pll_excluded;
  // The defaulted equality compares all six groups, so one EXPECT_EQ covers a whole run.
  bool operator==(const Options&) const = default;
};

// One run of the program over the same directory each time.
struct ProgramRun {
  MemoryToolkit tk;
  // tk is declared before p, so p is destroyed first and the Program never outlives the toolkit it
  // was given.
  std::unique_ptr<Program> p;

  explicit ProgramRun(const std::string& dir) {
    p = std::make_unique<Program>(tk, dir);
    // Loading the main window reads the settings. A bad file shows its error and ends the program
    // inside this constructor.
    LoadMainWindow(*p);
  }
  ControlId Check(CaseSet set, int n) const { return p->tiles[set].checks[n]; }
  Options Read() const {
    Options o;
    o.real_frequency = tk.IsChecked(p->main.real_frequency);
    o.pll = tk.IsChecked(p->main.radio_pll);
    // The two radio buttons must disagree, and the page shown must follow them: page 1 for PLL,
    // page 0 for OLL.
    EXPECT_NE(tk.IsChecked(p->main.radio_oll), o.pll);
    EXPECT_EQ(tk.GetPage(p->main.pages), o.pll ? 1 : 0);
    o.countdown = tk.GetText(p->main.countdown_edit);
    o.reveal = tk.GetText(p->main.reveal_edit);
    for (CaseSet set : {CaseSet::kOll, CaseSet::kPll})
      for (int n = 1; n <= CaseCount(set); ++n)
        if (tk.IsChecked(Check(set, n)))
          (set == CaseSet::kOll ? o.oll_excluded : o.pll_excluded).insert(n);
    return o;
  }
  void Apply(const Options& o) {
    tk.SetChecked(p->main.real_frequency, o.real_frequency);
    // The radio is clicked rather than checked, the way a user would choose it.
    tk.Click(o.pll ? p->main.radio_pll : p->main.radio_oll);
    tk.SetText(p->main.countdown_edit, o.countdown);
    tk.SetText(p->main.reveal_edit, o.reveal);
    for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
      const auto& excluded =
          set == CaseSet::kOll ? o.oll_excluded : o.pll_excluded;
      // Every box is set, so cases outside the set are unchecked even if a loaded file had checked
      // them.
      for (int n = 1; n <= CaseCount(set); ++n)
        tk.SetChecked(Check(set, n), excluded.count(n) > 0);
    }
  }
  // Closing the main window is what writes the file.
  void Close() { tk.CloseWindow(p->main_window); }
};

class SettingsTest : public ::testing::Test {
 protected:
  // Only the case files are made; no OP.ini exists until a test writes one.
  SettingsTest() { testing::MakeCaseFiles(dir_.path()); }
  std::filesystem::path IniPath() const { return dir_.path() / "OP.ini"; }
  // The file from UTF-8 lines, stored as GBK.
  void WriteIni(const std::string& utf8) { WriteFile(IniPath(), Gbk(utf8)); }
  // Each call is a new run over the same directory, like restarting the program.
  std::unique_ptr<ProgramRun> Start() {
    return std::make_unique<ProgramRun>(dir_.str());
  }

  testing::TempDir dir_;
};

// Every case number of the set, from 1 to CaseCount(set).
std::set<int> AllOf(CaseSet set) {
  std::set<int> all;
  for (int n = 1; n <= CaseCount(set); ++n) all.insert(n);
  return all;
}

TEST_F(SettingsTest, FirstRunWithoutFileGivesTheDefaultsAndWritesNothing) {
  auto run = Start();
  EXPECT_EQ(run->Read(), Options());
  EXPECT_TRUE(run->tk.messages.empty());
  // Opening alone writes nothing.
  EXPECT_FALSE(std::filesystem::exists(IniPath()));
}

TEST_F(SettingsTest, FileWrittenIntoAnEmptyDirectory) {
  auto run = Start();
  Options o;
  o.pll = false;
  o.oll_excluded = {57, 3, 12};
  run->Apply(o);
  run->Close();
  // Excluded numbers are written in ascending order, joined by commas, and an empty list still
  // gets its key.
  EXPECT_EQ(ReadFile(IniPath()), Gbk("[训练内容]\r\n"
                                     "是否模拟真实概率=否\r\n"
                                     "训练内容是OLL还是PLL=OLL\r\n"
                                     "开始前倒计时=3\r\n"
                                     "倒计时到多少秒出图=2\r\n"
                                     "[不出现的Case]\r\n"
                                     "OLL=3,12,57\r\n"
                                     "PLL=\r\n"));
}

TEST_F(SettingsTest, SaveThenLoadReproducesEveryOption) {
  Options a;
  a.real_frequency = true;
  a.countdown = "";  // an empty box stays empty, not the default
  a.reveal = "17";
  a.oll_excluded = AllOf(CaseSet::kOll);
  a.pll_excluded = {21};
  Options b;
  b.pll = false;
  b.countdown = "10";
  b.reveal = "";
  b.pll_excluded = {1, 2};
  // One run saves each option set and the next run reads it back; the default set is included so
  // defaults also survive a file.
  for (const Options& o : {a, b, Options()}) {
    auto first = Start();
    first->Apply(o);
    first->Close();
    auto second = Start();
    EXPECT_EQ(second->Read(), o);
    EXPECT_TRUE(second->tk.messages.empty());
    second->Close();
  }
}

TEST_F(SettingsTest, OtherSectionsAndKeysSurviveASave) {
  WriteIni(
      "[前面]\r\na=1\r\n\r\n[训练内容]\r\n开始前倒计时=5\r\n自定义=x\r\n\r\n"
      "[后面]\r\nb=2\r\n");
  Start()->Close();
  // Foreign sections and keys keep their place. The program's missing keys are added at the end of
  // their own section, before its blank line, and the missing section goes to the end of the file.
  EXPECT_EQ(
      ReadFile(IniPath()),
      Gbk("[前面]\r\na=1\r\n\r\n[训练内容]\r\n开始前倒计时=5\r\n自定义=x\r\n"
          "是否模拟真实概率=否\r\n训练内容是OLL还是PLL=PLL\r\n"
          "倒计时到多少秒出图=2\r\n\r\n[后面]\r\nb=2\r\n"
          "[不出现的Case]\r\nOLL=\r\nPLL=\r\n"));
}

TEST_F(SettingsTest, OnlyTheExactTextsSelect) {
  struct Case {
    const char* file;
    bool real_frequency;
    bool pll;
  };
  // Only an exact 是 turns real frequency on, and only an exact OLL selects OLL. A trailing space,
  // another letter case, an empty value or other text gives off and PLL.
  const Case cases[] = {
      {"是否模拟真实概率=是\r\n训练内容是OLL还是PLL=OLL", true, false},
      {"是否模拟真实概率=是 \r\n训练内容是OLL还是PLL=oll", false, true},
      {"是否模拟真实概率=yes\r\n训练内容是OLL还是PLL=OLL ", false, true},
      {"是否模拟真实概率=\r\n训练内容是OLL还是PLL=", false, true},
      {"是否模拟真实概率=否\r\n训练内容是OLL还是PLL=PLL", false, true},
      {"是否模拟真实概率=是\r\n训练内容是OLL还是PLL=x", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteIni(std::string("[训练内容]\r\n") + c.file + "\r\n");
    auto run = Start();
    const Options o = run->Read();
    EXPECT_EQ(o.real_frequency, c.real_frequency);
    EXPECT_EQ(o.pll, c.pll);
  }
}

TEST_F(SettingsTest, ValidExcludedListsAreApplied) {
  struct Case {
    std::string oll, pll;
    std::set<int> oll_excluded, pll_excluded;
  };
  std::string every;
  // every lists 57 down to 1, so descending order is read as well.
  for (int n = 57; n >= 1; --n) every += std::to_string(n) + (n > 1 ? "," : "");
  // A value is read up to 10,239 bytes: the "5" is the last byte read, the
  // "7" and the ",99" behind it are never seen.
  std::string cut;
  while (cut.size() < 10238) cut += "1,";
  cut += "57,99";
  // "1," is added 5119 times to reach 10238 bytes, then "57,99" follows. Byte 10238 is therefore
  // "5", the last of the 10,239 read, and the list reads as {1, 5}.
  cut.resize(100000, '9');
  // Accepted forms include a trailing comma, a repeated number, a leading blank and the whole OLL
  // range.
  const std::vector<Case> cases = {
      {"3,5,", "", {3, 5}, {}},
      {"57", "21", {57}, {21}},
      {"5,5", "1", {5}, {1}},
      {"", " 4", {}, {4}},
      {every, "", AllOf(CaseSet::kOll), {}},
      {cut, "", {1, 5}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oll.substr(0, 20) + " / " + c.pll);
    WriteFile(IniPath(),
              Gbk("[不出现的Case]\r\n") + "OLL=" + c.oll + "\r\nPLL=" + c.pll);
    auto run = Start();
    EXPECT_TRUE(run->tk.messages.empty());
    EXPECT_FALSE(run->tk.Ending());
    EXPECT_EQ(run->Read().oll_excluded, c.oll_excluded);
    EXPECT_EQ(run->Read().pll_excluded, c.pll_excluded);
  }
}

TEST_F(SettingsTest, CorruptExcludedListEndsTheProgramWithoutWriting) {
  struct Case {
    std::string oll, pll;
    std::set<int> oll_left, pll_left;  // checked before the bad piece
  };
  // Refused: an empty piece at the start or between commas, 0, letters, -1, 58 for OLL, and 22 or
  // 0 for PLL. OLL is read before PLL, so "7,99" leaves only OLL 7 checked.
  const std::vector<Case> cases = {
      {",3", "", {}, {}},     {"3,,5", "", {3}, {}}, {"0", "", {}, {}},
      {"abc", "", {}, {}},    {"58", "", {}, {}},    {"-1", "", {}, {}},
      {"", "22", {}, {}},     {"", "0", {}, {}},     {"7,99", "4", {7}, {}},
      {"2", "1,x", {2}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oll + " / " + c.pll);
    const std::string file =
        Gbk("[训练内容]\r\n开始前倒计时=9\r\n[不出现的Case]\r\n") +
        "OLL=" + c.oll + "\r\nPLL=" + c.pll + "\r\n";
    WriteFile(IniPath(), file);
    auto run = Start();
    ASSERT_EQ(run->tk.messages.size(), 1u);
    EXPECT_EQ(run->tk.messages[0].text, SettingsErrorMessage());
    EXPECT_EQ(run->tk.messages[0].kind, MessageKind::kError);
    EXPECT_EQ(run->tk.messages[0].title, Gbk("出错啦！"));
    // The program is ending and its main window is gone, yet the file is unchanged, so a bad list
    // prevents the write on close.
    EXPECT_TRUE(run->tk.Ending());
    EXPECT_FALSE(run->tk.IsAlive(run->p->main_window));
    EXPECT_EQ(run->Read().oll_excluded, c.oll_left);
    EXPECT_EQ(run->Read().pll_excluded, c.pll_left);
    EXPECT_EQ(ReadFile(IniPath()), file);
  }
}

TEST_F(SettingsTest, MessyFileGivesWhatItHoldsAndKeepsTheRest) {
  using namespace std::string_literals;
  const std::string file =
      "\xff\xfe garbage \x81\r\n"s +         // before any section, no '='
      Gbk("[训练内容]\n开始前倒计时=5\n") +  // LF alone
      "junk=\0\x81\xff\r\n"s +               // zero byte, invalid GBK
      Gbk("开始前倒计时=6\r\n[训练内容]\r\n倒计时到多少秒出图=1\r\n") +
      Gbk("[不出现的case]\r\noll=8") +  // other case, no final line end
      "\r\nlong=" + std::string(100000, 'z');
  WriteFile(IniPath(), file);
  auto run = Start();
  EXPECT_TRUE(run->tk.messages.empty());
  const Options o = run->Read();
  EXPECT_EQ(o.countdown, "5");  // the first of the duplicate keys
  EXPECT_EQ(o.reveal, "2");     // only in the second, ignored section
  // A section and key written in another letter case still match.
  EXPECT_EQ(o.oll_excluded, std::set<int>{8});
  run->Close();
  const std::string saved = ReadFile(IniPath());
  // Every line the program does not use is written back as it was, and the last line, which had no
  // line end, gains CR LF.
  for (const std::string& kept :
       {"\xff\xfe garbage \x81\r\n"s, "junk=\0\x81\xff\r\n"s,
        Gbk("开始前倒计时=6\r\n"),
        Gbk("[训练内容]\r\n倒计时到多少秒出图=1\r\n"),
        "\r\nlong=" + std::string(100000, 'z') + "\r\n"})
    EXPECT_NE(saved.find(kept), std::string::npos);
  // After the save, the excluded OLL value read from the file is still 8.
  EXPECT_EQ(IniFind(ParseIni(saved), Gbk("不出现的Case"), "OLL"), "8");
}

TEST_F(SettingsTest, FailedWriteIsIgnoredAndTheOldFileStays) {
  WriteIni("[训练内容]\r\n开始前倒计时=5\r\n");
  const std::string old = ReadFile(IniPath());
  auto run = Start();
  run->tk.SetText(run->p->main.countdown_edit, "8");
  {
    // A 10-byte size limit during close makes the write fail. No message is shown and the old file
    // stays.
    testing::FileSizeLimit full_disk(10);
    run->Close();
  }
  EXPECT_TRUE(run->tk.messages.empty());
  EXPECT_EQ(ReadFile(IniPath()), old);
}

TEST_F(SettingsTest, SettingsPathTakenByAFolderGivesDefaultsQuietly) {
  // A folder at the settings path is neither read nor replaced, and no message is shown.
  std::filesystem::create_directories(IniPath());
  auto run = Start();
  EXPECT_EQ(run->Read(), Options());
  run->Close();
  EXPECT_TRUE(run->tk.messages.empty());
  EXPECT_TRUE(std::filesystem::is_directory(IniPath()));
}

TEST_F(SettingsTest, PastedLineBreaksCannotPoisonTheFile) {
  // A paste of "3\r\nOLL=99" into a seconds box, then a restart: the options
  // come back, no error, and the file holds no line of the paste.
  for (const Text& pasted : {Text("3\r\nOLL=99"), Text("4\nOLL=99"),
                             Text("5\r[不出现的Case]\rOLL=99")}) {
    SCOPED_TRACE(pasted);
    std::filesystem::remove(IniPath());
    // Each round starts from a file of defaults, so the refused values fall back to 3 and 2.
    Start()->Close();  // a file with the defaults
    auto first = Start();
    first->tk.SetText(first->p->main.countdown_edit, pasted);
    first->tk.SetText(first->p->main.reveal_edit, pasted);
    first->tk.SetChecked(first->Check(CaseSet::kOll, 4), true);
    first->Close();
    // No part of the pasted text reaches the file.
    EXPECT_EQ(ReadFile(IniPath()).find("99"), std::string::npos);
    auto second = Start();
    EXPECT_TRUE(second->tk.messages.empty());
    Options o = second->Read();
    // The refused values kept their old lines; the other options were saved.
    EXPECT_EQ(o.countdown, "3");
    EXPECT_EQ(o.reveal, "2");
    EXPECT_EQ(o.oll_excluded, std::set<int>{4});
    second->Close();
  }
}

TEST_F(SettingsTest, ForeignLinesKeepTheirBytesAndLineEnds) {
  // tail mixes LF and CR LF line ends and must follow the section unchanged.
  const std::string tail = "\n[x]\r\ny=\xff\xfe\n";
  WriteFile(IniPath(), "; mine\n" + Gbk("[训练内容]\n开始前倒计时=3\n") + tail);
  auto run = Start();
  run->tk.SetText(run->p->main.countdown_edit, "9");
  run->Close();
  const std::string after = ReadFile(IniPath());
  EXPECT_EQ(after.substr(0, 7), "; mine\n");
  // The changed line keeps its LF; new keys follow it with CR LF.
  EXPECT_NE(after.find(Gbk("开始前倒计时=9\n是否模拟真实概率=否\r\n")),
            std::string::npos);
  EXPECT_NE(after.find(Gbk("倒计时到多少秒出图=2\r\n") + tail),
            std::string::npos);
}

TEST_F(SettingsTest, TheEntryIsReplacedNeverALinksTargetNorAReadOnlyFile) {
  namespace fs = std::filesystem;
  testing::TempDir elsewhere;
  const fs::path target = elsewhere.path() / "target.ini";
  WriteFile(target, "[keep]\r\n");
  // The settings path is a symbolic link to a file in another directory.
  fs::create_symlink(target, IniPath());
  auto run = Start();
  run->tk.SetText(run->p->main.countdown_edit, "7");
  run->Close();
  EXPECT_EQ(ReadFile(target), "[keep]\r\n");
  // symlink_status shows the entry itself is now a regular file, so the link was replaced rather
  // than followed.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(IniPath())));
  EXPECT_NE(ReadFile(IniPath()).find(Gbk("开始前倒计时=7")), std::string::npos);

  // Read-only stays read-only and unchanged, also for root.
  const std::string old = ReadFile(IniPath());
  fs::permissions(IniPath(), fs::perms::owner_read | fs::perms::group_read |
                                 fs::perms::others_read);
  // The earlier, already closed run is released when this one is assigned.
  run = Start();
  run->tk.SetText(run->p->main.countdown_edit, "8");
  run->Close();
  EXPECT_EQ(ReadFile(IniPath()), old);
  // Only the permission bits are compared, and they must still be read-only for all.
  EXPECT_EQ(
      fs::status(IniPath()).permissions() & fs::perms::all,
      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(SettingsTest, AnOversizedFileGivesDefaultsAndIsKept) {
  WriteIni("[训练内容]\r\n开始前倒计时=5\r\n");
  // 100 GB without a byte of disk: the size is checked before any read.
  std::filesystem::resize_file(IniPath(), 100ull << 30);
  auto run = Start();
  EXPECT_EQ(run->Read(), Options());
  run->tk.SetText(run->p->main.countdown_edit, "6");
  run->Close();
  // The size is unchanged, so the close did not rewrite the file.
  EXPECT_EQ(std::filesystem::file_size(IniPath()), 100ull << 30);
}

}  // namespace
}  // namespace velquist
