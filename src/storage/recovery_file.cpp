#include "storage/recovery_file.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <future>
#include <system_error>
#include <utility>

#include "core/files.h"
#include "core/replace_file.h"
#include "results/csv_export.h"
#include "results/score_book.h"
#include "storage/history_file.h"
#include "storage/save_load_windows.h"

namespace velquist {

namespace fs = std::filesystem;

namespace {

std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

// Renames the entry at `path` to a free name beside it; the new name, or
// empty when it could not be moved.
std::string MoveAside(const Program& p, const std::string& path) {
  const std::string base = AsideName(LocalStamp());
  for (int i = 1; i < 100; ++i) {
    const std::string name = i == 1 ? base : base + "-" + std::to_string(i);
    const std::string target = JoinPath(p.data_dir, name);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(NativePath(target), ec))) continue;
    fs::rename(NativePath(path), NativePath(target), ec);
    return ec ? std::string() : name;
  }
  return std::string();
}

}  // namespace

std::string AsideName(const std::string& stamp) {
  return std::string(kRecoveryFileName) + "." + stamp + ".bad";
}

std::string RecoveryPath(const Program& p) {
  return JoinPath(p.data_dir, kRecoveryFileName);
}

void SaveRecovery(Program& p) {
  if (p.recovery_off) {
    // Told at the start; the close asks about the times.
    p.unsaved_times = true;
    return;
  }
  // The text is the file's bytes; a long book is not copied again.
  if (ReplaceFile(RecoveryPath(p), FormatHistoryText(p))) {
    p.unsaved_times = false;
    return;
  }
  p.unsaved_times = true;
  if (p.recovery_failed) return;  // once per session is enough
  p.recovery_failed = true;
  p.tk.MessageBox(Gbk("成绩无法自动保存（磁盘已满，或本程序目录不可写）。\r\n"
                      "本次练习的成绩仍在程序中。请腾出磁盘空间或让目录可写，"
                      "再用“保存历史成绩”保存；关闭程序前会再提醒您。"),
                  MessageKind::kError, Gbk("自动保存失败"));
}

namespace {

bool EntryExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(NativePath(path), ec));
}

// Times recovered without a count in the settings file may be in no file
// at all: they count as unsaved, so that a load asks before dropping them.
void CountUnfiledTimes(Program& p, int64_t times_in_book) {
  if (!p.unfiled_known || p.unfiled_times > times_in_book)
    p.unfiled_times = times_in_book;
}

}  // namespace

RecoveryRead ReadRecoveryFile(const std::string& path) {
  RecoveryRead read;
  read.path = path;
  std::error_code ec;
  // Only what was a regular file here stands for the copy: LoadRecovery
  // looks again, and reads afresh what the thread did not see.
  read.regular_file =
      fs::is_regular_file(fs::symlink_status(NativePath(path), ec));
  if (!read.regular_file) return read;
  read.records = ReadHistoryFile(path, kScoreFileMax);
  if (read.records) read.summaries = SummarizeBook(*read.records);
  return read;
}

void ReadDataDirAhead(Program& p) {
  // Nothing of the Program is touched on the thread: it gets its own copies.
  p.data_dir_reading = std::make_shared<DataDirReading>();
  p.data_dir_reading->recovery = std::async(
      std::launch::async, [dir = p.data_dir, path = RecoveryPath(p)] {
        // What an interrupted write left behind is of no use to anyone.
        RemoveLeftoverTemporaryFiles(dir);
        RemoveLeftoverExport(dir);
        return ReadRecoveryFile(path);
      });
}

void WaitForDataDir(Program& p) {
  if (p.data_dir_reading && p.data_dir_reading->recovery.valid())
    p.data_dir_reading->recovery.wait();
}

namespace {

// The recovery copy at `path`: as read ahead when that found a regular file
// there, otherwise read now.
RecoveryRead TakeRecoveryRead(Program& p, const std::string& path) {
  if (p.data_dir_reading && p.data_dir_reading->recovery.valid()) {
    RecoveryRead ahead = p.data_dir_reading->recovery.get();
    if (ahead.path == path && ahead.regular_file) return ahead;
  }
  return ReadRecoveryFile(path);
}

}  // namespace

void LoadRecovery(Program& p) {
  std::string path = RecoveryPath(p);
  // A program folder we may not write still holds the last session's copy.
  const bool read_only =
      !EntryExists(path) && !p.read_only_dir.empty() &&
      EntryExists(JoinPath(p.read_only_dir, kRecoveryFileName));
  if (read_only) path = JoinPath(p.read_only_dir, kRecoveryFileName);
  // The thread is done with the folder before anything here changes it.
  RecoveryRead read = TakeRecoveryRead(p, path);
  std::error_code ec;
  const fs::file_status st = fs::symlink_status(NativePath(path), ec);
  if (ec || !fs::exists(st)) {  // first run, or a reset book
    CountUnfiledTimes(p, SummarizeBook(p.score_book).times);
    return;
  }
  if (fs::is_regular_file(st) && read.records) {
    CountUnfiledTimes(
        p, ReplaceScoreBook(p, std::move(*read.records), read.summaries));
    return;
  }
  // Whatever is there may still hold times: it is kept under another name.
  // A copy in the read-only folder is never written, so it stays as it is.
  const std::string aside = read_only ? std::string() : MoveAside(p, path);
  Text text = Gbk("上次自动保存的成绩无法读入，本次从空白成绩开始。");
  if (!aside.empty()) {
    text += Gbk("\r\n原文件已改名保留为：") + ListTextOfName(aside);
  } else if (!read_only) {
    // It could not be put aside: writing the next copy would destroy it.
    p.recovery_off = true;
    text +=
        Gbk("\r\n原文件无法改名保留，因此本次不会自动保存成绩，"
            "以免覆盖它。请用“保存历史成绩”保存本次的成绩；"
            "关闭程序前会再提醒您。");
  }
  p.tk.MessageBox(text, MessageKind::kError, Gbk("信息"));
}

bool MayCloseMainWindow(Program& p) {
  if (!p.unsaved_times) return true;
  if (p.tk.MessageBox(Gbk("有些成绩没能自动保存，关闭程序后它们将会丢失。\r\n"
                          "要先保存这些成绩吗？"),
                      MessageKind::kQuestion, Gbk("请确认")) != Answer::kYes)
    return true;
  OpenSaveWindow(p);
  // A cancelled save keeps the window and its times.
  return !p.unsaved_times;
}

}  // namespace velquist
