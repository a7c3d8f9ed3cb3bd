/*
 * Lists the program's six windows in the same order, the main window first: once as bare tables,
 * and once with each table paired with the handlers its Bind function returns for the given
 * program.
 */
#include "app/all_windows.h"

#include "app/main_window.h"
#include "results/statistics_window.h"
#include "results/trend_window.h"
#include "storage/save_load_windows.h"
#include "ui/about_window.h"
#include "ui/main_window_def.h"

namespace velquist {

std::vector<WindowDef> AllWindowDefs() {
  return {MainWindowDef(), StatisticsWindowDef(), TrendWindowDef(),
          SaveWindowDef(), LoadWindowDef(),       AboutWindowDef()};
}

std::vector<BoundWindow> AllBoundWindows(Program& p) {
  return {{MainWindowDef(), BindMainWindow(p)},
          {StatisticsWindowDef(), BindStatisticsWindow(p)},
          {TrendWindowDef(), BindTrendWindow(p)},
          {SaveWindowDef(), BindSaveWindow(p)},
          {LoadWindowDef(), BindLoadWindow(p)},
          {AboutWindowDef(), BindAboutWindow(p)}};
}

}  // namespace velquist
