#include "app/startup.h"

#include "app/main_window.h"
#include "core/data_dir.h"
#include "core/single_instance.h"
#include "storage/recovery_file.h"
#include "ui/main_window_def.h"

namespace velquist {

bool LoadMainWindow(Program& p) {
  ReadDataDirAhead(p);
  p.tk.OpenMainWindow(MainWindowDef(), BindMainWindow(p));
  // Whatever happened in the window's creation, the folder is settled.
  WaitForDataDir(p);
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
  p.data_dir = DefaultDataDir(program_dir, p.case_dir);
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
