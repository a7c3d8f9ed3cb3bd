#include "app/startup.h"

#include "app/main_window.h"
#include "core/data_dir.h"
#include "core/replace_file.h"
#include "program/case_catalogue.h"
#include "program/program_actions.h"
#include "storage/recovery_file.h"
#include "storage/settings.h"
#include "training/case_picking.h"
#include "ui/main_window_def.h"

namespace velquist {

void MainWindowCreated(Program& p) {
  p.score_book_changed = SaveRecovery;
  // What an interrupted write left behind is of no use to anyone.
  RemoveLeftoverTemporaryFiles(p.data_dir);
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
  LoadSettings(p);
  if (p.tk.Ending()) return;
  LoadRecovery(p);
  DecorateTiles(p);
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

int ProgramEntry(Toolkit& tk, const std::string& program_dir) {
  Program p(tk, program_dir);
  p.case_dir = FindCaseDir(program_dir);
  p.data_dir = DefaultDataDir(program_dir, p.case_dir);
  if (!LoadMainWindow(p)) return 0;
  return tk.RunMessageLoop();
}

}  // namespace velquist
