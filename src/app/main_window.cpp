#include "app/main_window.h"

#include "app/startup.h"
#include "results/csv_export.h"
#include "results/results.h"
#include "results/trend_window.h"
#include "storage/recovery_file.h"
#include "storage/save_load_windows.h"
#include "training/case_picking.h"
#include "training/case_setup.h"
#include "training/drill_modes.h"
#include "training/practice_cycle.h"
#include "ui/about_window.h"
#include "ui/control_names.h"

namespace velquist {

namespace n = names;

void ResolveMainControls(Program& p) {
  auto find = [&](const std::string& name) {
    return p.tk.Find(p.main_window, name);
  };
  MainControls& c = p.c;
  c.case_picture = find(n::kCasePicture);
  c.time_label = find(n::kTimeLabel);
  c.start = find(n::kStart);
  c.accept = find(n::kAccept);
  c.abandon = find(n::kAbandon);
  c.report = find(n::kReport);
  c.reset = find(n::kReset);
  c.exit = find(n::kExit);
  c.countdown_edit = find(n::kCountdownEdit);
  c.reveal_edit = find(n::kRevealEdit);
  c.real_frequency = find(n::kRealFrequency);
  c.result_label = find(n::kResultLabel);
  c.hint_edit = find(n::kHintEdit);
  c.radio_oll = find(n::kRadioOll);
  c.radio_pll = find(n::kRadioPll);
  c.countdown_timer = find(n::kCountdownTimer);
  c.stopwatch_timer = find(n::kStopwatchTimer);
  c.pages = find(n::kPages);
  c.oll_area = find(n::kOllArea);
  c.oll_scroll = find(n::kOllScroll);
  ResolveDrillMenu(p);
}

void FillTileTables(Program& p) {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    const std::string set_name = SetName(set);
    SetTiles& t = p.tiles[set];
    for (int n = 1; n <= CaseCount(set); ++n) {
      const std::string nn = set_name + CaseNumberText(n);
      t.pictures[n] = p.tk.Find(p.main_window, names::kTilePicturePrefix + nn);
      t.labels[n] = p.tk.Find(p.main_window, names::kTileLabelPrefix + nn);
      t.checks[n] = p.tk.Find(p.main_window, names::kTileCheckPrefix + nn);
    }
  }
}

void OllRadioClick(Program& p) {
  if (!p.tk.IsChecked(p.c.radio_oll)) return;
  p.tk.SetPage(p.c.pages, 0);
  p.tk.ProcessEvents();
}

void PllRadioClick(Program& p) {
  if (!p.tk.IsChecked(p.c.radio_pll)) return;
  p.tk.SetPage(p.c.pages, 1);
  p.tk.ProcessEvents();
}

void OllScrollChanged(Program& p, int position) {
  Rect r = p.tk.GetRect(p.c.oll_area);
  r.left = 0;
  r.top = -(position * 18);
  p.tk.SetRect(p.c.oll_area, r);
}

void CloseMainWindow(Program& p) { p.tk.CloseWindow(p.main_window); }

WindowHandlers BindMainWindow(Program& p) {
  WindowHandlers h;
  h.created = [&p](WindowId w) {
    p.main_window = w;
    MainWindowCreated(p);
  };
  h.destroying = [&p](WindowId) { MainWindowDestroying(p); };
  h.close_query = [&p](WindowId) { return MayCloseMainWindow(p); };
  h.Bind(n::kRadioOll, EventKind::kClick, [&p] { OllRadioClick(p); });
  h.Bind(n::kRadioPll, EventKind::kClick, [&p] { PllRadioClick(p); });
  h.BindScroll(n::kOllScroll, [&p](int pos) { OllScrollChanged(p, pos); });
  h.Bind(n::kExit, EventKind::kClick, [&p] { CloseMainWindow(p); });
  h.Bind(n::kMenuQuit, EventKind::kClick, [&p] { CloseMainWindow(p); });
  h.Bind(n::kMenuAbout, EventKind::kClick, [&p] { OpenAboutWindow(p); });
  h.Bind(n::kMenuLoad, EventKind::kClick, [&p] { OpenLoadWindow(p); });
  h.Bind(n::kMenuSave, EventKind::kClick, [&p] { OpenSaveWindow(p); });
  h.Bind(n::kMenuExportCsv, EventKind::kClick, [&p] { ExportCsv(p); });
  h.Bind(n::kMenuTrend, EventKind::kClick, [&p] { OpenTrendWindow(p); });
  BindPracticeCycle(p, h);
  BindResults(p, h);
  BindDrillModes(p, h);
  BindCaseSetup(p, h);
  BindCasePicking(p, h);
  return h;
}

}  // namespace velquist
