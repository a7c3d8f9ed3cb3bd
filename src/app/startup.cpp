#include "app/startup.h"

#include <cstdlib>

#include "app/main_window.h"
#include "core/data_dir.h"
#include "ui/main_window_def.h"

namespace velquist {

bool LoadMainWindow(Program& p) {
  p.tk.OpenMainWindow(MainWindowDef(), BindMainWindow(p));
  return !p.tk.Ending();
}

int ProgramEntry(Toolkit& tk, const std::string& program_dir) {
  Program p(tk, program_dir);
  p.case_dir = FindCaseDir(program_dir);
  p.data_dir = ChooseDataDir(program_dir, p.case_dir,
                             std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!LoadMainWindow(p)) return 0;
  return tk.RunMessageLoop();
}

}  // namespace velquist
