/*
 * Drives the save and load windows through the in-memory toolkit and checks three things: their
 * layout, which file names a save accepts or refuses, and what a load puts back into the score
 * book and tiles. A test stores a script under the window's definition name in tk_.modal_scripts,
 * then opens the window; the toolkit runs that script while the window is up. Values the script
 * sets are read after the open call returns. ExpectOneMessage empties the message list, so each
 * step is judged from no messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "fixture.h"
#include "storage/history_file.h"
#include "storage/save_load_windows.h"
#include "ui/main_window_def.h"

namespace velquist {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

// Builds count lines, each ending in CR LF, so Lines(2, "5") is "5\r\n5\r\n" and Lines(78) is 78
// empty lines, 156 bytes.
std::string Lines(int count, const std::string& line = "") {
  std::string out;
  for (int i = 0; i < count; ++i) out += line + "\r\n";
  return out;
}

// Held in a function-local static, so the GBK text is converted once and then shared by every
// test.
const Text& SavedText() {
  static const Text t = Gbk("保存成功！");
  return t;
}
// The error text expected whenever a save is refused or its write fails.
const Text& SaveFailedText() {
  static const Text t = Gbk(
      "保存失败！\r\n请检查您所输入的字符中是否有你的系统不支持的符号或改用别的"
      "文件名。");
  return t;
}

class SaveLoadTest : public testing::ProgramTest {
 protected:
  // Every test starts with the case files in its temporary directory and two non-empty records, at
  // index 0 and index 57. The load-back test shows index 57 is the record PLL tile 1 displays.
  SaveLoadTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
    p().score_book[0] = "1534,1290";
    p().score_book[57] = "2210";
  }

  // Opens the window and runs `script` in it while it is open.
  void WithSaveWindow(const std::function<void(WindowId)>& script) {
    // The script has to be stored before the open call, because the open call runs it while the
    // window is modal. Locals captured by reference in callers stay valid, since the script runs
    // inside this call.
    tk_.modal_scripts["SaveWindow"] = script;
    OpenSaveWindow(p());
  }
  void WithLoadWindow(const std::function<void(WindowId)>& script) {
    tk_.modal_scripts["LoadWindow"] = script;
    OpenLoadWindow(p());
  }
  // Types a name and clicks OK; true when the window closed.
  bool SaveAs(const Text& name) {
    // Read after the window has been handled; false means the save was refused and the window
    // stayed open.
    bool closed = false;
    WithSaveWindow([&](WindowId w) {
      tk_.SetText(tk_.Find(w, names::kSaveNameEdit), name);
      tk_.Click(tk_.Find(w, names::kSaveOk));
      closed = !tk_.IsAlive(w);
    });
    return closed;
  }
  std::vector<Text> ListOf(WindowId w) {
    std::vector<Text> items;
    const ControlId list = tk_.Find(w, names::kLoadFileList);
    // Reads items until ListItem gives an empty text, so an item whose text is empty would end the
    // list early.
    for (int i = 0;; ++i) {
      const Text item = tk_.ListItem(list, i);
      if (item.empty()) return items;
      items.push_back(item);
    }
  }
  // Selects the item of that text and clicks OK.
  void Choose(WindowId w, const Text& item) {
    const std::vector<Text> items = ListOf(w);
    const auto it = std::find(items.begin(), items.end(), item);
    // An ASSERT inside a helper only returns from Choose, so the test goes on; the failure is
    // still recorded.
    ASSERT_NE(it, items.end()) << item;
    tk_.ListSelect(tk_.Find(w, names::kLoadFileList),
                   static_cast<int>(it - items.begin()));
    tk_.Click(tk_.Find(w, names::kLoadOk));
  }
  void ExpectOneMessage(const Text& text, MessageKind kind, const char* title) {
    // Requires exactly one message, then clears the list so the next expectation counts from zero.
    ASSERT_EQ(tk_.messages.size(), 1u);
    EXPECT_EQ(tk_.messages[0].text, text);
    EXPECT_EQ(tk_.messages[0].kind, kind);
    EXPECT_EQ(tk_.messages[0].title, Gbk(title));
    tk_.messages.clear();
  }
};

TEST_F(SaveLoadTest, WindowsAreBuiltAsDesigned) {
  struct Row {
    std::string name;
    Rect rect;
    const char* caption;
  };
  struct Window {
    const char* def_name;
    const char* title;
    std::pair<int, int> client;
    std::vector<Row> rows;
  };
  // Expected title, client size, and the rectangle and caption of each control, for both windows.
  const Window windows[] = {
      {"SaveWindow",
       "保存成绩",
       {360, 112},
       {{names::kSaveLabel,
         {8, 8, 344, 32},
         "请在下面输入你想要保存的文件名（例如：kelvaro），您的记录文件将以文本"
         "格式和本程序保存在同一目录下。"},
        {names::kSaveNameEdit, {8, 48, 344, 20}, ""},
        {names::kSaveOk, {184, 80, 80, 24}, "确定"},
        {names::kSaveCancel, {272, 80, 80, 24}, "取消"}}},
      {"LoadWindow",
       "读入成绩",
       {200, 256},
       {{names::kLoadFileList, {8, 8, 180, 208}, ""},
        {names::kLoadOk, {8, 224, 80, 24}, "确定"},
        {names::kLoadCancel, {112, 224, 80, 24}, "取消"}}},
  };
  for (const Window& win : windows) {
    SCOPED_TRACE(win.def_name);
    const bool save = std::string(win.def_name) == "SaveWindow";
    // The lambda captures win by reference, which holds because the script runs during the open
    // call further down in the same iteration.
    tk_.modal_scripts[win.def_name] = [&](WindowId w) {
      const WindowDef def = save ? SaveWindowDef() : LoadWindowDef();
      EXPECT_EQ(def.title, Gbk(win.title));
      EXPECT_FALSE(def.minimise_box || def.maximise_box);
      EXPECT_TRUE(def.centred);
      EXPECT_EQ(tk_.GetClientSize(w), win.client);
      // The frame makes the outer rectangle wider than the client width of 360 or 200.
      EXPECT_GT(tk_.GetWindowRect(w).width, win.client.first);  // framed
      for (const Row& r : win.rows) {
        const ControlId c = tk_.Find(w, r.name);
        ASSERT_NE(c, kNoControl) << r.name;
        EXPECT_EQ(tk_.GetRect(c), r.rect) << r.name;
        EXPECT_EQ(tk_.GetText(c), Gbk(r.caption)) << r.name;
      }
      if (save) {
        const ControlId edit = tk_.Find(w, names::kSaveNameEdit);
        // Typing 200 characters leaves 128, so the name box caps what is typed.
        tk_.Type(edit, std::string(200, 'a'));
        EXPECT_EQ(tk_.GetText(edit), std::string(128, 'a'));
      } else {
        // A list that has just been built has no selection, shown as -1.
        EXPECT_EQ(tk_.ListSelected(tk_.Find(w, names::kLoadFileList)), -1);
      }
      // Cancel has to close the window with no message, which the check after the loop confirms.
      tk_.Click(tk_.Find(w, save ? names::kSaveCancel : names::kLoadCancel));
      EXPECT_FALSE(tk_.IsAlive(w));
    };
    win.def_name == std::string("SaveWindow") ? OpenSaveWindow(p())
                                              : OpenLoadWindow(p());
  }
  EXPECT_TRUE(tk_.messages.empty());
}

TEST_F(SaveLoadTest, SavedUnderTheNameRule) {
  struct Case {
    const char* typed;  // UTF-8
    const char* on_disk;
  };
  // A save appends .txt unless the name already ends in lower-case .txt. So "abc.TXT" gains a
  // second suffix, "txt" becomes "txt.txt", and ".txt" alone stays as it is.
  const Case cases[] = {
      {"abc", "abc.txt"},
      {"abc.txt", "abc.txt"},
      {"abc.TXT", "abc.TXT.txt"},
      {"txt", "txt.txt"},
      {"a", "a.txt"},
      {".txt", ".txt"},
      {"成绩 一月", "成绩 一月.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // HistoryFileName is checked directly and through the window, so both follow the same rule.
    EXPECT_EQ(HistoryFileName(Gbk(c.typed)), Gbk(c.on_disk));
    EXPECT_TRUE(SaveAs(Gbk(c.typed)));
    ExpectOneMessage(SavedText(), MessageKind::kInformation, "信息");
    // u8path builds the path from the UTF-8 form, so the typed GBK name must end up under its
    // Unicode name, holding exactly FormatHistoryText.
    EXPECT_EQ(ReadFile(dir_.path() / fs::u8path(c.on_disk)),
              FormatHistoryText(p()));
  }
  // Saving again replaces the file without a question.
  p().score_book[0] = "1";
  // abc.txt already exists from the first case. With the record changed, saving again must
  // overwrite it and still report success.
  EXPECT_TRUE(SaveAs("abc"));
  ExpectOneMessage(SavedText(), MessageKind::kInformation, "信息");
  EXPECT_EQ(ReadFile(dir_.path() / "abc.txt"), FormatHistoryText(p()));
}

TEST_F(SaveLoadTest, NamesThatCannotBeSavedKeepTheWindowOpen) {
  // A subfolder and a folder named taken.txt let the test try paths that lead into a folder and
  // names whose file would be a folder.
  fs::create_directories(dir_.path() / "sub");
  fs::create_directories(dir_.path() / "taken.txt");
  struct Case {
    std::string typed;
    bool saved;
  };
  const std::string abs = (dir_.path() / "abs").string();
  const Case cases[] = {
      // Nothing outside the directory and nothing into a folder of it.
      {"sub\\in", false},
      {"sub/in2", false},
      {"nodir\\x", false},
      {"../x", false},
      {"..\\x", false},
      {"../../../../x", false},
      {abs, false},
      {".", false},
      {"..", false},
      {"OLL\\OLL", false},
      {std::string("a\0b", 3), false},
      {"a?b", false},
      {"a*b", false},
      {"c:x", false},
      {"taken", false},
      {"taken.txt", false},
      {"...", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The name box is read only while the window is still open, that is, after a refusal.
    bool open_after = false;
    Text name_after;
    WithSaveWindow([&](WindowId w) {
      tk_.SetText(tk_.Find(w, names::kSaveNameEdit), c.typed);
      tk_.Click(tk_.Find(w, names::kSaveOk));
      open_after = tk_.IsAlive(w);
      if (open_after)
        name_after = tk_.GetText(tk_.Find(w, names::kSaveNameEdit));
    });
    // A refused name keeps the window open; of these cases only "..." is accepted.
    EXPECT_EQ(open_after, !c.saved);
    if (c.saved) {
      ExpectOneMessage(SavedText(), MessageKind::kInformation, "信息");
    } else {
      ExpectOneMessage(SaveFailedText(), MessageKind::kError, "信息");
      // The box keeps exactly what was typed, including the embedded zero byte.
      EXPECT_EQ(name_after, c.typed);
    }
  }
  // The refusals left nothing behind: the subfolder is still empty, taken.txt is still a folder,
  // and no file was made above the directory or at the absolute path.
  EXPECT_TRUE(fs::is_empty(dir_.path() / "sub"));
  EXPECT_TRUE(fs::is_directory(dir_.path() / "taken.txt"));
  EXPECT_FALSE(fs::exists(dir_.path() / "nodir"));
  EXPECT_FALSE(fs::exists(dir_.path().parent_path() / "x.txt"));
  EXPECT_FALSE(fs::exists(dir_.path() / "abs.txt"));
  // Only the name that is a plain file name was written, beside OLL/PLL.
  EXPECT_TRUE(fs::is_regular_file(dir_.path() / "....txt"));
}

// The recovery copy's name is the program's own: a session saved there would
// be overwritten by the next accept. Long names that fit the file system
// save like short ones.
TEST_F(SaveLoadTest, TheRecoveryNameIsRefusedLongNamesAreNot) {
  // The recovery copy must still be absent after both refusals.
  const std::string recovery = (dir_.path() / "自动保存.txt").string();
  for (const char* typed : {"自动保存", "自动保存.txt"}) {
    SCOPED_TRACE(typed);
    // The bare name and the name with .txt both map to the same file, so both are refused.
    EXPECT_FALSE(SaveAs(Gbk(typed)));
    ASSERT_EQ(tk_.messages.size(), 1u);
    EXPECT_EQ(tk_.messages[0].kind, MessageKind::kError);
    // Only one phrase of the message is matched; its full text and title are not fixed here.
    EXPECT_NE(tk_.messages[0].text.find(Gbk("请改用别的文件名")), Text::npos);
    tk_.messages.clear();
  }
  EXPECT_FALSE(fs::exists(recovery));
  std::string long_name;
  // 80 of these characters are 160 bytes in GBK and 240 in UTF-8. SaveAs sets the box text
  // directly, and the file must exist under the full name.
  for (int i = 0; i < 80; ++i) long_name += "练";
  EXPECT_TRUE(SaveAs(Gbk(long_name)));
  EXPECT_TRUE(fs::exists(dir_.path() / fs::u8path(long_name + ".txt")));
}

TEST_F(SaveLoadTest, FailedSaveLeavesThePreviousFileByteForByte) {
  VELQUIST_NEEDS_FILE_SIZE_LIMIT();
  // This first save makes the file whose bytes must survive the failed one.
  ASSERT_TRUE(SaveAs("keep"));
  const std::string before = ReadFile(dir_.path() / "keep.txt");
  // Every record becomes "123456", so the new text no longer fits the size limit set below and the
  // write fails.
  p().score_book.assign(kCaseCount, "123456");
  tk_.messages.clear();
  {
    // The limit lasts only for this block, so the reads that follow are not restricted.
    testing::FileSizeLimit full_disk(before.size() + 10);
    EXPECT_FALSE(SaveAs("keep"));
  }
  ExpectOneMessage(SaveFailedText(), MessageKind::kError, "信息");
  // The old file is unchanged byte for byte, and no file whose name starts with keep.txt. is left
  // beside it.
  EXPECT_EQ(ReadFile(dir_.path() / "keep.txt"), before);
  for (const auto& entry : fs::directory_iterator(dir_.path()))
    EXPECT_EQ(entry.path().filename().string().find("keep.txt."),
              std::string::npos)
        << "temporary file left: " << entry.path();
}

TEST_F(SaveLoadTest, EnterInTheNameBoxActsAsOk) {
  bool open_after_empty = false;
  WithSaveWindow([&](WindowId w) {
    const ControlId edit = tk_.Find(w, names::kSaveNameEdit);
    // Key code 13 released in the name box acts as OK. With the box empty it gives the no-name
    // error and the window stays open.
    tk_.KeyUp(edit, 13);
    open_after_empty = tk_.IsAlive(w);
    ExpectOneMessage(Gbk("您还没有输入文件名呢！"), MessageKind::kError,
                     "错误");
    tk_.Type(edit, "abc");
    // Any other key, such as 'C', gives no message and saves nothing.
    tk_.KeyUp(edit, 'C');  // any other key only edits
    EXPECT_TRUE(tk_.messages.empty());
    tk_.KeyUp(edit, 13);
  });
  EXPECT_TRUE(open_after_empty);
  ExpectOneMessage(SavedText(), MessageKind::kInformation, "信息");
  EXPECT_TRUE(fs::is_regular_file(dir_.path() / "abc.txt"));
}

// Esc in either window is its 取消: the window goes, nothing is written or
// read, no message.
TEST_F(SaveLoadTest, EscIsCancel) {
  // Focus goes to the named control first, then Esc is pressed and released; the window must be
  // gone afterwards.
  auto esc = [&](WindowId w, const std::string& focus) {
    tk_.SetFocus(tk_.Find(w, focus));
    tk_.PressKey(static_cast<int>(Key::kEscape));
    tk_.ReleaseKey(static_cast<int>(Key::kEscape));
    EXPECT_FALSE(tk_.IsAlive(w));
  };
  WithSaveWindow([&](WindowId w) {
    tk_.Type(tk_.Find(w, names::kSaveNameEdit), "abc");
    esc(w, names::kSaveNameEdit);
  });
  // The name typed before Esc was not saved.
  EXPECT_FALSE(fs::exists(dir_.path() / "abc.txt"));
  const std::string book = p().score_book[0];
  WithLoadWindow([&](WindowId w) { esc(w, names::kLoadFileList); });
  // Cancelling the load left the record as it was.
  EXPECT_EQ(p().score_book[0], book);
  EXPECT_TRUE(tk_.messages.empty());
}

TEST_F(SaveLoadTest, ListHoldsTheTxtFilesInDirectoryOrder) {
  // Of these six files only b.txt, a.txt, .hidden.txt and UP.TXT end in .txt or .TXT. a.txt.bak
  // and atxt do not, and the folder x.txt is skipped as a directory.
  for (const char* name :
       {"b.txt", "a.txt", ".hidden.txt", "UP.TXT", "a.txt.bak", "atxt"})
    WriteFile(dir_.path() / name, Lines(78));
  fs::create_directories(dir_.path() / "x.txt");
  std::vector<Text> expected;
  // The expected list keeps the directory iterator's own order, unsorted, and applies the filter
  // the window is expected to use.
  for (const auto& entry : fs::directory_iterator(dir_.path())) {
    const std::string name = entry.path().filename().string();
    if (name.size() >= 4 && !entry.is_directory() &&
        (name.ends_with(".txt") || name.ends_with(".TXT")))
      expected.push_back(name);
  }
  // Exactly four match, which also shows the case files made by the fixture add none.
  ASSERT_EQ(expected.size(), 4u);
  const int events_before = tk_.process_events_calls;
  WithLoadWindow([&](WindowId w) {
    EXPECT_EQ(ListOf(w), expected);
    EXPECT_EQ(tk_.ListSelected(tk_.Find(w, names::kLoadFileList)), -1);
  });
  // Window events run after each entry found and after each item added.
  EXPECT_GE(tk_.process_events_calls - events_before, 4 + 4);
}

TEST_F(SaveLoadTest, LoadMessagesLeaveTheBookAndTheWindow) {
  // short.txt has 77 lines, one fewer than the 78-line files that load, and is refused as not a
  // record file.
  WriteFile(dir_.path() / "short.txt", Lines(77, "5"));
  WriteFile(dir_.path() / "gone.txt", Lines(78, "5"));
  WriteFile(dir_.path() / "now_folder.txt", Lines(78, "5"));
  const std::vector<Text> book = p().score_book;
  bool open_after = false;
  WithLoadWindow([&](WindowId w) {
    tk_.Click(tk_.Find(w, names::kLoadOk));
    ExpectOneMessage(Gbk("您还没有选择你想要打开的文件呢"), MessageKind::kError,
                     "出错咯");
    Choose(w, "short.txt");
    ExpectOneMessage(Gbk("您所选择的文件不是本程序创建的记录文件。"),
                     MessageKind::kError, "错误");
    // gone.txt is removed after the list was built, so it is still listed but missing when chosen.
    fs::remove(dir_.path() / "gone.txt");
    Choose(w, "gone.txt");
    ExpectOneMessage(Gbk("您所选择的文件不是本程序创建的记录文件。"),
                     MessageKind::kError, "错误");
    fs::remove(dir_.path() / "now_folder.txt");
    // now_folder.txt becomes a folder after listing and gives the same message as a bad file.
    fs::create_directories(dir_.path() / "now_folder.txt");
    Choose(w, "now_folder.txt");
    ExpectOneMessage(Gbk("您所选择的文件不是本程序创建的记录文件。"),
                     MessageKind::kError, "错误");
    open_after = tk_.IsAlive(w);
  });
  EXPECT_TRUE(open_after);
  // None of the failed loads changed the book.
  EXPECT_EQ(p().score_book, book);
}

TEST_F(SaveLoadTest, EmptyDirectoryListsNothing) {
  testing::TempDir empty;
  // data_dir points at an empty directory, so the list is built from that directory alone.
  p().data_dir = empty.str();
  WithLoadWindow([&](WindowId w) {
    EXPECT_TRUE(ListOf(w).empty());
    tk_.Click(tk_.Find(w, names::kLoadOk));
  });
  ExpectOneMessage(Gbk("您还没有选择你想要打开的文件呢"), MessageKind::kError,
                   "出错咯");
}

TEST_F(SaveLoadTest, SavedFileIsListedAndLoadsBack) {
  // Saving "练习" gives 练习.txt, the item the load list must then offer.
  ASSERT_TRUE(SaveAs(Gbk("练习")));
  tk_.messages.clear();
  const std::vector<Text> book = p().score_book;
  // Every record is cleared, so only the load can bring the values back.
  p().score_book.assign(kCaseCount, "");
  bool open_after = true;
  WithLoadWindow([&](WindowId w) {
    Choose(w, Gbk("练习.txt"));
    open_after = tk_.IsAlive(w);
  });
  EXPECT_FALSE(open_after);
  EXPECT_TRUE(tk_.messages.empty());  // no message for a load
  EXPECT_EQ(p().score_book, book);
  // PLL tile 1 shows one entry of 2.21, which comes from the "2210" at index 57, so the tiles are
  // refreshed after a load.
  EXPECT_EQ(tk_.GetText(p().tiles[CaseSet::kPll].labels[1]),
            Gbk("出现次数：1\r\n平均成绩：2.21\r\n最快成绩：2.21"));
}

TEST_F(SaveLoadTest, AllEmptyFileClearsEveryTile) {
  // 78 empty lines load as all-empty records, and each tile then shows InitialSummaryText.
  WriteFile(dir_.path() / "empty.txt", Lines(78));
  WithLoadWindow([&](WindowId w) { Choose(w, "empty.txt"); });
  EXPECT_EQ(p().score_book, std::vector<Text>(kCaseCount));
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll})
    for (int i = 1; i <= CaseCount(set); ++i)
      EXPECT_EQ(tk_.GetText(p().tiles[set].labels[i]), InitialSummaryText());
  EXPECT_TRUE(tk_.messages.empty());
}

// File names are bytes only on POSIX; on Windows they are UTF-16, which
// windows_files_test covers.
#ifndef _WIN32
TEST_F(SaveLoadTest, NamesWithoutAGbkFormStillOpenTheirFiles) {
  // A name GBK cannot write, and a name that came from a Windows disk in GBK
  // bytes (no UTF-8).
  const std::string emoji = "成绩\xF0\x9F\x98\x80.txt";
  const std::string gbk_bytes = Gbk("旧成绩.txt");
  WriteFile(dir_.path() / emoji, Lines(78, "111"));
  WriteFile(dir_.path() / gbk_bytes, Lines(78, "222"));
  WithLoadWindow([&](WindowId w) {
    const std::vector<Text> items = ListOf(w);
    ASSERT_EQ(items.size(), 2u);
    // The directory order is not fixed, so the emoji item's index is found by comparing with
    // ListTextOfName.
    const int emoji_index = ListTextOfName(emoji) == items[0] ? 0 : 1;
    EXPECT_NE(items[emoji_index].find(Gbk("成绩")), std::string::npos);
    // The name made of GBK bytes is listed as those bytes unchanged.
    EXPECT_EQ(items[1 - emoji_index], gbk_bytes);
    tk_.ListSelect(tk_.Find(w, names::kLoadFileList), emoji_index);
    tk_.Click(tk_.Find(w, names::kLoadOk));
  });
  // Choosing the emoji item opened its file, whose first record is "111".
  EXPECT_EQ(p().score_book[0], "111");
  WithLoadWindow([&](WindowId w) { Choose(w, gbk_bytes); });
  EXPECT_EQ(p().score_book[0], "222");
  EXPECT_TRUE(tk_.messages.empty());
}
#endif

}  // namespace
}  // namespace velquist
