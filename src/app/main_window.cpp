/*
 * Gives the main window its behaviour: on creation it resolves controls and tiles by name, loads
 * both sets' pictures and hints, stops when case files are missing, and then reads settings and
 * the recovery copy before decorating the tiles. BindMainWindow gathers the window's own handlers
 * and every feature's, and lastly wraps each non-timer handler so that the settings file follows
 * it. p.main_window must be set before any lookup, and p.main and p.tiles must be filled before
 * the loads and features that use them.
 */
#include "app/main_window.h"

#include <filesystem>

#include "core/files.h"
#include "core/replace_file.h"
#include "program/case_catalogue.h"
#include "program/program_actions.h"
#include "results/csv_export.h"
#include "results/results.h"
#include "results/trend_window.h"
#include "storage/recovery_file.h"
#include "storage/save_load_windows.h"
#include "storage/settings.h"
#include "training/case_picking.h"
#include "training/case_setup.h"
#include "training/drill_modes.h"
#include "training/practice_cycle.h"
#include "ui/about_window.h"
#include "ui/control_names.h"
#include "ui/main_window_def.h"

namespace velquist {

// Every control is found by name in p.main_window, so this runs only after the created handler has
// stored the window's id.
void ResolveMainControls(Program& p) {
  auto find = [&](const std::string& name) {
    return p.tk.Find(p.main_window, name);
  };
  MainControls& c = p.main;
  c.case_picture = find(names::kCasePicture);
  c.time_label = find(names::kTimeLabel);
  c.start = find(names::kStart);
  c.accept = find(names::kAccept);
  c.abandon = find(names::kAbandon);
  c.report = find(names::kReport);
  c.reset = find(names::kReset);
  c.exit = find(names::kExit);
  c.countdown_edit = find(names::kCountdownEdit);
  c.reveal_edit = find(names::kRevealEdit);
  c.real_frequency = find(names::kRealFrequency);
  c.result_label = find(names::kResultLabel);
  c.hint_edit = find(names::kHintEdit);
  c.radio_oll = find(names::kRadioOll);
  c.radio_pll = find(names::kRadioPll);
  c.countdown_timer = find(names::kCountdownTimer);
  c.stopwatch_timer = find(names::kStopwatchTimer);
  c.pages = find(names::kPages);
  c.oll_area = find(names::kOllArea);
  c.oll_scroll = find(names::kOllScroll);
  ResolveDrillMenu(p);
}

void FillTileTables(Program& p) {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    const std::string set_name = SetName(set);
    SetTiles& t = p.tiles[set];
    // Tiles are indexed from 1 to the set's count, and each name is a prefix plus the set name
    // plus the case number's text, the same for picture, label and check.
    for (int n = 1; n <= CaseCount(set); ++n) {
      const std::string nn = set_name + CaseNumberText(n);
      t.pictures[n] = p.tk.Find(p.main_window, names::kTilePicturePrefix + nn);
      t.labels[n] = p.tk.Find(p.main_window, names::kTileLabelPrefix + nn);
      t.checks[n] = p.tk.Find(p.main_window, names::kTileCheckPrefix + nn);
    }
  }
}

void OllRadioClick(Program& p) {
  // Only the radio that ends up checked switches the page; ProcessEvents runs the pending events
  // before the handler returns.
  if (!p.tk.IsChecked(p.main.radio_oll)) return;
  p.tk.SetPage(p.main.pages, 0);
  p.tk.ProcessEvents();
}

void PllRadioClick(Program& p) {
  if (!p.tk.IsChecked(p.main.radio_pll)) return;
  p.tk.SetPage(p.main.pages, 1);
  p.tk.ProcessEvents();
}

void OllScrollChanged(Program& p, int position) {
  Rect r = p.tk.GetRect(p.main.oll_area);
  r.left = 0;
  // The area's top moves up by one step per scroll position: position 3 puts it at -3 *
  // kOllScrollStep, with left kept at 0 and its size untouched.
  r.top = -(position * kOllScrollStep);
  p.tk.SetRect(p.main.oll_area, r);
}

void CloseMainWindow(Program& p) { p.tk.CloseWindow(p.main_window); }

namespace {

bool HoldsUserFiles(const std::string& dir) {
  std::error_code ec;
  // A directory that cannot be opened or read ends the scan, and the result is false.
  for (std::filesystem::directory_iterator it(NativePath(dir), ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = NativeString(it->path().filename());
    // Only OP.ini or a name longer than four bytes ending in ".txt" counts, so a file named just
    // ".txt" does not.
    if (name == "OP.ini" ||
        (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0))
      return true;
  }
  return false;
}

// Said once: the first start that finds the data directory without its own
// settings file (it has one from then on).
void TellWhereNewFilesGo(Program& p) {
  // Nothing is said without a read-only folder, once the data folder has its own settings file, or
  // when the read-only folder holds nothing of the user's.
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
  // Set before any loading below, so every later change of the book writes the recovery copy and
  // the settings.
  p.score_book_changed = [](Program& changed) {
    SaveRecovery(changed);
    // The count of unsaved times follows the book into the settings file.
    FollowSettings(changed);
  };
  ClientSizeFixup(p.tk, p.main_window, BorderStyle::kFixed);
  ResolveMainControls(p);
  FillTileTables(p);
  LoadCasePictures(p, CaseSet::kOll);
  LoadFormulaHints(p, CaseSet::kOll);
  LoadCasePictures(p, CaseSet::kPll);
  LoadFormulaHints(p, CaseSet::kPll);
  // The four loads collect missing names in p.missing_files; returning after FatalAbort keeps the
  // settings and the recovery copy unread.
  if (!p.missing_files.empty()) {
    FatalAbort(p, Gbk("以下文件不存在，程序无法继续运行！") + p.missing_files,
               Gbk("严重问题"));
    return;
  }
  TellSkippedFiles(p);
  TellWhereNewFilesGo(p);
  LoadSettings(p);
  // LoadSettings may end the program after its message, and then nothing is applied.
  if (p.tk.Ending()) return;
  ApplySetupLine(p);
  LoadRecovery(p);
  DecorateTiles(p);
  StartFollowingSettings(p);
  p.tk.SetFocus(p.main.start);
  // Sized last, to kOllAreaHeight; OllScrollChanged later only moves the area's left and top.
  Rect area = p.tk.GetRect(p.main.oll_area);
  area.height = kOllAreaHeight;
  p.tk.SetRect(p.main.oll_area, area);
}

void MainWindowDestroying(Program& p) { SaveSettings(p); }

WindowHandlers BindMainWindow(Program& p) {
  WindowHandlers h;
  h.created = [&p](WindowId w) {
    // Stored first, because every name lookup in MainWindowCreated goes through this id.
    p.main_window = w;
    MainWindowCreated(p);
  };
  h.destroying = [&p](WindowId) { MainWindowDestroying(p); };
  h.close_query = [&p](WindowId) { return MayCloseMainWindow(p); };
  h.Bind(names::kRadioOll, EventKind::kClick, [&p] { OllRadioClick(p); });
  h.Bind(names::kRadioPll, EventKind::kClick, [&p] { PllRadioClick(p); });
  h.BindScroll(names::kOllScroll, [&p](int pos) { OllScrollChanged(p, pos); });
  h.Bind(names::kExit, EventKind::kClick, [&p] { CloseMainWindow(p); });
  h.Bind(names::kMenuQuit, EventKind::kClick, [&p] { CloseMainWindow(p); });
  h.Bind(names::kMenuAbout, EventKind::kClick, [&p] { OpenAboutWindow(p); });
  h.Bind(names::kMenuLoad, EventKind::kClick, [&p] { OpenLoadWindow(p); });
  h.Bind(names::kMenuSave, EventKind::kClick, [&p] { OpenSaveWindow(p); });
  h.Bind(names::kMenuExportCsv, EventKind::kClick, [&p] { ExportCsv(p); });
  h.Bind(names::kMenuTrend, EventKind::kClick, [&p] { OpenTrendWindow(p); });
  BindPracticeCycle(p, h);
  BindResults(p, h);
  BindDrillModes(p, h);
  BindCaseSetup(p, h);
  BindCasePicking(p, h);
  // Runs after every binder above, so the features' handlers are wrapped too; a handler bound
  // after this call is not.
  FollowSettingsAfterHandlers(p, h);
  return h;
}

void FollowSettingsAfterHandlers(Program& p, WindowHandlers& h) {
  // The seconds boxes change by typing, which ends with a key's release.
  for (const std::string& edit : {names::kCountdownEdit, names::kRevealEdit})
    if (!h.on.count({edit, EventKind::kKeyUp})) h.BindKeyUp(edit, [](Key) {});
  // Any click or key may change a choice the settings file keeps (the set,
  // the seconds, a box, a mode; several boxes at once): it is written as
  // soon as the handler is done. Timer ticks change none.
  for (auto& [what, handler] : h.on) {
    if (what.second == EventKind::kTimer) continue;
    // The wrapper runs the moved-in handler first, then FollowSettings, and returns the handler's
    // own result unchanged.
    handler = [&p, inner = std::move(handler)](int arg) {
      const CharResult r = inner(arg);
      FollowSettings(p);
      return r;
    };
  }
}

}  // namespace velquist
