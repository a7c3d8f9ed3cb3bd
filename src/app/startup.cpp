#include "app/startup.h"

#include <cstdlib>
#include <filesystem>

#include "app/main_window.h"
#include "core/data_dir.h"
#include "core/files.h"
#include "core/replace_file.h"
#include "core/single_instance.h"
#include "program/case_catalogue.h"
#include "program/program_actions.h"
#include "results/csv_export.h"
#include "storage/recovery_file.h"
#include "storage/save_load_windows.h"
#include "storage/settings.h"
#include "training/case_picking.h"
#include "ui/main_window_def.h"

namespace velquist {

namespace {

bool HoldsUserFiles(const std::string& dir) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(NativePath(dir), ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = NativeString(it->path().filename());
    if (name == "OP.ini" ||
        (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0))
      return true;
  }
  return false;
}

// Said once: the first start that finds the data directory without its own
// settings file (it has one from then on).
void TellWhereNewFilesGo(Program& p) {
  if (p.read_only_dir.empty() || FileExists(SettingsPath(p)) ||
      !HoldsUserFiles(p.read_only_dir))
    return;
  p.tk.MessageBox(
      Gbk("本程序所在的文件夹不可写入。其中的设置和成绩文件照常读入，"
          "新的设置和成绩文件将保存在：\r\n") +
          ListTextOfName(p.data_dir),
      MessageKind::kInformation, Gbk("信息"));
}

}  // namespace

void MainWindowCreated(Program& p) {
  p.score_book_changed = [](Program& changed) {
    SaveRecovery(changed);
    // The count of unsaved times follows the book into the settings file.
    FollowSettings(changed);
  };
  // What an interrupted write left behind is of no use to anyone.
  RemoveLeftoverTemporaryFiles(p.data_dir);
  RemoveLeftoverExport(p);
  ClientSizeFixup(p.tk, p.main_window, BorderStyle::kFixed);
  ResolveMainControls(p);
  FillTileTables(p);
  LoadCasePictures(p, CaseSet::kOll);
  LoadFormulaHints(p, CaseSet::kOll);
  LoadCasePictures(p, CaseSet::kPll);
  LoadFormulaHints(p, CaseSet::kPll);
  if (!p.missing_files.empty()) {
    FatalAbort(p, Gbk("以下文件不存在，程序无法继续运行！") + p.missing_files,
               Gbk("严重问题"));
    return;
  }
  TellSkippedFiles(p);
  TellWhereNewFilesGo(p);
  LoadSettings(p);
  if (p.tk.Ending()) return;
  LoadRecovery(p);
  DecorateTiles(p);
  StartFollowingSettings(p);
  p.tk.SetFocus(p.c.start);
  Rect area = p.tk.GetRect(p.c.oll_area);
  area.height = 1384;
  p.tk.SetRect(p.c.oll_area, area);
}

void MainWindowDestroying(Program& p) { SaveSettings(p); }

bool LoadMainWindow(Program& p) {
  p.tk.OpenMainWindow(MainWindowDef(), BindMainWindow(p));
  return !p.tk.Ending();
}

bool TakeDataDir(Program& p, DataDirLock::State lock) {
  const std::string key = InstanceKey(p.data_dir);
  if (lock == DataDirLock::State::kHeldByOther) {
    // The running program keeps the book; this one ends before it reads or
    // writes any file of the folder.
    if (!p.tk.BringRunningCopyForward(key))
      p.tk.MessageBox(Gbk("Velquist已经在运行了。\r\n同一个数据文件夹只能同时"
                          "运行一个本程序，请切换到已经打开的窗口继续练习。"),
                      MessageKind::kInformation, Gbk("信息"));
    return false;
  }
  if (lock == DataDirLock::State::kHeld) p.tk.ListenForSecondStart(key);
  return true;
}

int ProgramEntry(Toolkit& tk, const std::string& program_dir) {
  Program p(tk, program_dir);
  p.case_dir = FindCaseDir(program_dir);
  p.data_dir = ChooseDataDir(program_dir, p.case_dir,
                             std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  // A program folder of the portable layout that cannot be written: the
  // files the user kept there are still read.
  if (p.case_dir == program_dir && p.data_dir != program_dir)
    p.read_only_dir = program_dir;
  // Held until the program ends; the system lets go of it at a crash too.
  const DataDirLock lock(p.data_dir);
  if (!TakeDataDir(p, lock.state())) return 0;
  if (!LoadMainWindow(p)) return 0;
  return tk.RunMessageLoop();
}

}  // namespace velquist
