#include "storage/recovery_file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "fixture.h"
#include "results/accept.h"
#include "results/results.h"
#include "results/score_book.h"
#include "results/undo.h"
#include "storage/history_file.h"
#include "storage/save_load_windows.h"

namespace velquist {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

// A program over a directory with the case files; Restart() ends it the way
// the window's close does and starts a fresh one over the same directory.
class RecoveryTest : public testing::ProgramTest {
 protected:
  RecoveryTest() { testing::MakeCaseFiles(dir_.path()); }

  void Accept(CaseSet set, int number, int32_t ms) {
    p().attempt.current_case = {set, number};
    p().attempt.drew_case = true;
    p().attempt.pending_result = ms;
    AcceptResult(p());
  }
  void Restart() {
    tk_.CloseWindow(p().main_window);
    tk_.messages.clear();
    Start();
  }
  fs::path RecoveryFile() const {
    return dir_.path() / fs::u8path("自动保存.txt");
  }
  // The entries renamed aside.
  std::vector<fs::path> Aside() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_.path()))
      if (e.path().filename().string().starts_with("自动保存.txt.") &&
          e.path().filename().string().ends_with(".bad"))
        out.push_back(e.path());
    return out;
  }
  Text Tile(CaseSet set, int number) {
    return tk_.GetText(p().tiles[set].labels[number]);
  }
};

TEST_F(RecoveryTest, EveryChangeIsKeptAndComesBackAtTheNextStart) {
  Start();
  EXPECT_FALSE(fs::exists(RecoveryFile()));  // nothing to keep yet
  Accept(CaseSet::kOll, 1, 1534);
  Accept(CaseSet::kPll, 1, 2210);
  Accept(CaseSet::kOll, 1, 1290);
  const Text kept = FormatHistoryText(p());
  EXPECT_EQ(ReadFile(RecoveryFile()), kept);
  const Text tile = Tile(CaseSet::kOll, 1);

  Restart();
  EXPECT_TRUE(tk_.messages.empty());
  EXPECT_EQ(FormatHistoryText(p()), kept);
  EXPECT_EQ(Tile(CaseSet::kOll, 1), tile);
  // An abandoned or empty attempt changes nothing on disk.
  p().attempt.drew_case = false;
  AcceptResult(p());
  EXPECT_EQ(ReadFile(RecoveryFile()), kept);

  // A reset empties the copy too, so a restart shows empty tiles.
  tk_.answers.push_back(Answer::kYes);
  ResetScores(p());
  Restart();
  EXPECT_EQ(p().score_book, std::vector<Text>(kCaseCount));
}

TEST_F(RecoveryTest, ResetWritesTheEmptyBook) {
  Start();
  Accept(CaseSet::kOll, 5, 900);
  tk_.answers.push_back(Answer::kYes);
  ResetScores(p());
  std::string empty;
  for (int i = 0; i < kCaseCount; ++i) empty += "\r\n";
  EXPECT_EQ(ReadFile(RecoveryFile()), empty);
}

TEST_F(RecoveryTest, ALoadIsKeptAndTheCopyIsNotListedAsASession) {
  std::string file;
  for (int i = 1; i <= kCaseCount; ++i) file += std::to_string(i) + "\r\n";
  WriteFile(dir_.path() / "old.txt", file);
  Start();
  tk_.modal_scripts["LoadWindow"] = [&](WindowId w) {
    const ControlId list = tk_.Find(w, names::kLoadFileList);
    for (int i = 0;; ++i) {
      ASSERT_LT(i, 10);
      if (tk_.ListItem(list, i) == "old.txt") {
        tk_.ListSelect(list, i);
        break;
      }
    }
    tk_.Click(tk_.Find(w, names::kLoadOk));
  };
  OpenLoadWindow(p());
  EXPECT_EQ(ReadFile(RecoveryFile()), file);

  std::vector<Text> listed;
  tk_.modal_scripts["LoadWindow"] = [&](WindowId w) {
    const ControlId list = tk_.Find(w, names::kLoadFileList);
    for (int i = 0; !tk_.ListItem(list, i).empty(); ++i)
      listed.push_back(tk_.ListItem(list, i));
  };
  OpenLoadWindow(p());
  // The copy is the program's own, rewritten at every accept: no session.
  EXPECT_NE(std::find(listed.begin(), listed.end(), "old.txt"), listed.end());
  EXPECT_EQ(std::find(listed.begin(), listed.end(), Gbk("自动保存.txt")),
            listed.end());
}

TEST_F(RecoveryTest, AnInvalidCopyIsRenamedAsideNeverDeleted) {
  std::string valid;
  for (int i = 0; i < kCaseCount; ++i) valid += "100\r\n";
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const std::vector<Case> cases = {
      {"truncated",
       [&](const fs::path& f) { WriteFile(f, valid.substr(0, 200)); }},
      {"empty", [](const fs::path& f) { WriteFile(f, ""); }},
      {"folder",
       [](const fs::path& f) {
         fs::create_directories(f);
         WriteFile(f / "inside", "x");
       }},
      {"LF lines",
       [](const fs::path& f) { WriteFile(f, std::string(78, '\n')); }},
      {"50 MB",
       [](const fs::path& f) { WriteFile(f, std::string(50 << 20, '1')); }},
      {"above the cap (sparse)",
       [](const fs::path& f) {
         WriteFile(f, "");
         fs::resize_file(f, (256ull << 20) + 1);
       }},
#ifndef _WIN32  // links need a privilege on Windows
      {"dangling link",
       [](const fs::path& f) { fs::create_symlink("/nonexistent/x", f); }},
      // Opening it would wait for a writer for ever: never opened.
      {"named pipe",
       [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const fs::path& old : Aside()) fs::remove_all(old);
    fs::remove_all(RecoveryFile());
    c.make(RecoveryFile());
    const auto before = fs::symlink_status(RecoveryFile()).type();
    program_.reset();
    tk_.messages.clear();
    Start();
    EXPECT_EQ(p().score_book, std::vector<Text>(kCaseCount));
    ASSERT_EQ(tk_.messages.size(), 1u);
    EXPECT_NE(tk_.messages[0].text.find(Gbk("无法读入")), Text::npos);
    EXPECT_FALSE(fs::exists(fs::symlink_status(RecoveryFile())));
    const std::vector<fs::path> aside = Aside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::symlink_status(aside[0]).type(), before);
    // The next accept starts a fresh copy beside the kept one.
    Accept(CaseSet::kOll, 2, 777);
    EXPECT_EQ(ReadFile(RecoveryFile()), FormatHistoryText(p()));
    tk_.CloseWindow(p().main_window);
  }
}

// Every name an invalid copy could be put aside under is taken: the copy is
// then never overwritten, which the user hears once; the close asks.
TEST_F(RecoveryTest, ACopyThatCannotBePutAsideIsNeverOverwritten) {
  WriteFile(RecoveryFile(), "not a score file");
  // The names of this second and the next (the start may cross one).
  for (int ahead = 0; ahead < 2; ++ahead) {
    const std::time_t t = std::time(nullptr) + ahead;
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    for (int i = 1; i < 100; ++i) {
      const std::string base = AsideName(stamp);
      WriteFile(dir_.path() /
                    fs::u8path(i == 1 ? base : base + "-" + std::to_string(i)),
                "x");
    }
  }
  Start();
  ASSERT_EQ(tk_.messages.size(), 1u);
  EXPECT_NE(tk_.messages[0].text.find(Gbk("不会自动保存")), Text::npos);
  tk_.messages.clear();
  Accept(CaseSet::kOll, 1, 1000);
  Accept(CaseSet::kOll, 1, 1100);
  EXPECT_TRUE(tk_.messages.empty());  // told once, at the start
  EXPECT_EQ(ReadFile(RecoveryFile()), "not a score file");
  tk_.answers.push_back(Answer::kNo);
  tk_.CloseWindow(p().main_window);
  ASSERT_EQ(tk_.messages.size(), 1u);
  EXPECT_EQ(tk_.messages[0].kind, MessageKind::kQuestion);
}

// A load asks before it replaces times that no file holds, with their number,
// which the next start knows too; after a crash the number is not known and
// every recovered time counts.
TEST_F(RecoveryTest, ALoadAsksBeforeDroppingUnsavedTimes) {
  std::string old;
  for (int i = 0; i < kCaseCount; ++i) old += "5000\r\n";
  WriteFile(dir_.path() / "old.txt", old);
  auto load_old = [&] { LoadNamed("old.txt"); };
  auto asked = [&](const char* count) {
    return tk_.messages.size() == 1 &&
           tk_.messages[0].kind == MessageKind::kQuestion &&
           tk_.messages[0].text ==
               Gbk(std::string("当前有") + count +
                   "个成绩尚未保存，读入后将被替换。是否继续？");
  };
  Start();
  load_old();  // 78 times, all in a file
  ASSERT_EQ(FormatHistoryText(p()), old);
  Accept(CaseSet::kOll, 1, 1000);
  Accept(CaseSet::kOll, 2, 2000);
  Accept(CaseSet::kOll, 3, 3000);
  UndoLastAccept(p());
  const Text book = FormatHistoryText(p());
  Restart();
  ASSERT_EQ(FormatHistoryText(p()), book);

  tk_.answers.push_back(Answer::kNo);
  load_old();
  EXPECT_TRUE(asked("2"));
  EXPECT_EQ(FormatHistoryText(p()), book);
  EXPECT_EQ(ReadFile(RecoveryFile()), book);

  tk_.messages.clear();
  Accept(CaseSet::kOll, 4, 4000);
  program_.reset();  // a crash: no close, no settings written at the end
  Start();
  tk_.answers.push_back(Answer::kNo);
  load_old();
  EXPECT_TRUE(asked("81"));

  // After a save nothing is asked; Yes replaces as before.
  tk_.messages.clear();
  tk_.modal_scripts["SaveWindow"] = [&](WindowId w) {
    tk_.SetText(tk_.Find(w, names::kSaveNameEdit), "mine");
    tk_.Click(tk_.Find(w, names::kSaveOk));
  };
  OpenSaveWindow(p());
  tk_.messages.clear();
  load_old();
  EXPECT_TRUE(tk_.messages.empty());
  EXPECT_EQ(FormatHistoryText(p()), old);
  Accept(CaseSet::kOll, 1, 1000);
  tk_.answers.push_back(Answer::kYes);
  load_old();
  EXPECT_TRUE(asked("1"));
  EXPECT_EQ(FormatHistoryText(p()), old);
}

// Recovered times of which the settings file tells nothing (an older
// version wrote it) may be in no file: they count as unsaved.
TEST_F(RecoveryTest, RecoveredTimesOfUnknownStandingCountAsUnsaved) {
  std::string book = "1,2,3\r\n";
  for (int i = 1; i < kCaseCount; ++i) book += "\r\n";
  WriteFile(RecoveryFile(), book);
  Start();
  EXPECT_EQ(p().unfiled_times, 3);
}

// A program folder that cannot be written but holds the user's files: they
// are read from there, new files go to the data directory, and the user is
// told where, once.
TEST_F(RecoveryTest, AReadOnlyProgramFolderIsReadAndNeverWritten) {
  std::string book = "1534\r\n";
  for (int i = 1; i < kCaseCount; ++i) book += "\r\n";
  WriteFile(RecoveryFile(), book);
  WriteFile(dir_.path() / "old.txt", book);
  WriteFile(dir_.path() / "OP.ini",
            Gbk("[训练内容]\r\n训练内容是OLL还是PLL=OLL\r\n"));
  testing::TempDir data;
  auto start = [&] {
    program_ = std::make_unique<Program>(tk_, dir_.str());
    p().data_dir = data.str();
    p().read_only_dir = dir_.str();
    LoadMainWindow(p());
  };
  const auto before = fs::last_write_time(RecoveryFile());
  start();
  ASSERT_EQ(tk_.messages.size(), 1u);
  EXPECT_NE(tk_.messages[0].text.find(Gbk(data.str())), Text::npos);
  tk_.messages.clear();
  EXPECT_TRUE(tk_.IsChecked(p().main.radio_oll));
  EXPECT_EQ(FormatHistoryText(p()), book);
  std::vector<Text> listed;
  tk_.modal_scripts["LoadWindow"] = [&](WindowId w) {
    const ControlId list = tk_.Find(w, names::kLoadFileList);
    for (int i = 0; !tk_.ListItem(list, i).empty(); ++i)
      listed.push_back(tk_.ListItem(list, i));
  };
  OpenLoadWindow(p());
  EXPECT_EQ(listed, std::vector<Text>{"old.txt"});

  Accept(CaseSet::kOll, 1, 1000);
  EXPECT_EQ(ReadFile(data.path() / fs::u8path("自动保存.txt")),
            FormatHistoryText(p()));
  EXPECT_EQ(ReadFile(RecoveryFile()), book);
  EXPECT_EQ(fs::last_write_time(RecoveryFile()), before);
  tk_.CloseWindow(p().main_window);
  EXPECT_TRUE(fs::exists(data.path() / "OP.ini"));
  tk_.messages.clear();
  start();
  EXPECT_TRUE(tk_.messages.empty());  // said once
  EXPECT_EQ(p().score_book[0], "1534,1000");
}

TEST_F(RecoveryTest, AFailedWriteIsToldOnceAndAskedAboutAtTheClose) {
  VELQUIST_NEEDS_FILE_SIZE_LIMIT();
  Start();
  Accept(CaseSet::kOll, 1, 1000);
  const std::string before = ReadFile(RecoveryFile());
  {
    // A full disk: no write of more than a few bytes succeeds.
    testing::FileSizeLimit full_disk(100);
    Accept(CaseSet::kOll, 1, 1100);
    Accept(CaseSet::kOll, 2, 1200);
  }
  ASSERT_EQ(tk_.messages.size(), 1u);
  EXPECT_EQ(tk_.messages[0].kind, MessageKind::kError);
  tk_.messages.clear();
  // The old copy is whole and the book in memory has every time.
  EXPECT_EQ(ReadFile(RecoveryFile()), before);
  EXPECT_EQ(p().score_book[0], "1000,1100");
  EXPECT_EQ(p().score_book[1], "1200");

  // No: the window closes (the user chose to lose the times).
  tk_.answers.push_back(Answer::kNo);
  tk_.CloseWindow(p().main_window);
  ASSERT_EQ(tk_.messages.size(), 1u);
  EXPECT_EQ(tk_.messages[0].kind, MessageKind::kQuestion);
  EXPECT_FALSE(tk_.IsAlive(p().main_window));
}

TEST_F(RecoveryTest, YesAtTheCloseSavesFirstAndACancelledSaveKeepsTheWindow) {
  VELQUIST_NEEDS_FILE_SIZE_LIMIT();
  Start();
  {
    testing::FileSizeLimit full_disk(100);
    Accept(CaseSet::kPll, 3, 4321);
  }
  tk_.messages.clear();
  // Yes, then the save window is cancelled: the window and its times stay.
  tk_.answers.push_back(Answer::kYes);
  tk_.modal_scripts["SaveWindow"] = [&](WindowId w) {
    tk_.Click(tk_.Find(w, names::kSaveCancel));
  };
  tk_.CloseWindow(p().main_window);
  EXPECT_TRUE(tk_.IsAlive(p().main_window));
  // Yes, then a save: the window goes, and the times are in the file.
  tk_.answers.push_back(Answer::kYes);
  tk_.modal_scripts["SaveWindow"] = [&](WindowId w) {
    tk_.SetText(tk_.Find(w, names::kSaveNameEdit), "kept");
    tk_.Click(tk_.Find(w, names::kSaveOk));
  };
  tk_.CloseWindow(p().main_window);
  EXPECT_FALSE(tk_.IsAlive(p().main_window));
  EXPECT_EQ(ParseHistoryText(ReadFile(dir_.path() / "kept.txt"))->at(57 + 2),
            "4321");
}

TEST_F(RecoveryTest, ALaterGoodWriteClearsTheUnsavedState) {
  VELQUIST_NEEDS_FILE_SIZE_LIMIT();
  Start();
  {
    testing::FileSizeLimit full_disk(100);
    Accept(CaseSet::kOll, 1, 1000);
  }
  Accept(CaseSet::kOll, 1, 1001);
  tk_.messages.clear();
  tk_.CloseWindow(p().main_window);
  EXPECT_TRUE(tk_.messages.empty());  // everything is on disk: no question
}

TEST_F(RecoveryTest, LeftoverTemporaryFilesGoAtStartOthersStay) {
  WriteFile(dir_.path() / ".velquist-123-4-0-OP.ini.tmp",
            std::string(1000, 'x'));
  WriteFile(dir_.path() / ".velquist-9-9-9-自动保存.txt.tmp", "x");
  WriteFile(dir_.path() / "mine.tmp", "x");
  WriteFile(dir_.path() / ".velquist-notes", "x");
  Start();
  EXPECT_FALSE(fs::exists(dir_.path() / ".velquist-123-4-0-OP.ini.tmp"));
  EXPECT_FALSE(fs::exists(dir_.path() / ".velquist-9-9-9-自动保存.txt.tmp"));
  EXPECT_TRUE(fs::exists(dir_.path() / "mine.tmp"));
  EXPECT_TRUE(fs::exists(dir_.path() / ".velquist-notes"));
}

}  // namespace
}  // namespace velquist
