/*
 * Opens the main window and runs the message loop. When the window is created, the handler hooks
 * recovery saving to score book changes, clears leftover temporary files and sizes the window. It
 * then loads pictures and hints for both case sets and stops with an error if any files are
 * missing. Otherwise it loads settings and recovery data. Settings are saved when the window is
 * destroyed.
 */
#include "core/startup.h"

#include "core/case_catalogue.h"
#include "storage/recovery_file.h"
#include "storage/replace_file.h"
#include "storage/settings.h"
#include "ui/main_window.h"
#include "ui/main_window_def.h"

namespace velquist {

// Each dimension grows by the gap between window and client size: a 400-wide window with a
// 384-wide client becomes 416 wide. The height is measured only after the new width is applied.
void ClientSizeFixup(Toolkit& tk, WindowId w, int border_style) {
  tk.SetBorderStyle(w, border_style);
  Rect r = tk.GetWindowRect(w);
  r.width += r.width - tk.GetClientSize(w).first;
  tk.SetWindowRect(w, r);
  r = tk.GetWindowRect(w);
  r.height += r.height - tk.GetClientSize(w).second;
  tk.SetWindowRect(w, r);
}

void FatalAbort(Program& p, const Text& text, const Text& title) {
  p.tk.MessageBox(text, kMbError, title);
  p.tk.EndProgram();
}

void MainWindowCreated(Program& p) {
  p.score_book_changed = SaveRecovery;
  // What an interrupted write left behind is of no use to anyone.
  RemoveLeftoverTemporaryFiles(p.data_dir);
  ClientSizeFixup(p.tk, p.main_window, 2);
  ResolveMainControls(p);
  FillTileTables(p);
  LoadCasePictures(p, CaseSet::kOll);
  LoadFormulaHints(p, CaseSet::kOll);
  LoadCasePictures(p, CaseSet::kPll);
  LoadFormulaHints(p, CaseSet::kPll);
  // Returning here keeps settings and recovery from loading once the program is ending.
  if (!p.missing_files.empty()) {
    FatalAbort(p, Gbk("以下文件不存在，程序无法继续运行！") + p.missing_files,
               Gbk("严重问题"));
    return;
  }
  LoadSettings(p);
  // LoadSettings can end the program; recovery data is then not loaded.
  if (p.tk.Ending()) return;
  LoadRecovery(p);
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
  if (!LoadMainWindow(p)) return 0;
  return tk.RunMessageLoop();
}

}  // namespace velquist
