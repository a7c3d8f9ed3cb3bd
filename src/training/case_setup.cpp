#include "training/case_setup.h"

#include "cube/setup.h"
#include "cube/setup_table.h"
#include "training/case_drawing.h"
#include "training/case_view.h"
#include "training/drill_modes.h"
#include "ui/control_names.h"
#include "ui/main_window_def.h"

namespace velquist {

namespace {

cube::CaseSet CubeSet(CaseSet set) {
  return set == CaseSet::kOll ? cube::CaseSet::kOll : cube::CaseSet::kPll;
}

// The table of setups takes some milliseconds to read; with setups shown it
// is read on a thread of its own as soon as the window (or the menu item)
// asks for them, so that the first start click finds it ready. A click
// that comes sooner waits for the same reading.
void ReadSetupTableAhead(Program& p) {
  std::future<void>& f = p.drill.setup.table_read;
  if (f.valid() || cube::SetupTableReady()) return;
  f = std::async(std::launch::async, [] { cube::BuiltInSetupTable(); });
}

void ShowSetupClick(Program& p) {
  ApplySetupLine(p);
  // Ticked off: an old setup must not show up when it is ticked on again.
  if (!ShowingSetups(p)) p.tk.SetText(p.drill.setup.line, "");
}

}  // namespace

bool ShowingSetups(const Program& p) {
  return p.tk.IsChecked(p.drill.menu.show_setup);
}

void ApplySetupLine(Program& p) {
  if (ShowingSetups(p)) ReadSetupTableAhead(p);
  const int want = kDesignedHeight + (ShowingSetups(p) ? kSetupLineHeight : 0);
  const int have = p.tk.GetClientSize(p.main_window).second;
  if (have == want) return;
  // The frame does not change with the size, so the outer height moves by
  // as much as the client height must.
  Rect r = p.tk.GetWindowRect(p.main_window);
  r.height += want - have;
  p.tk.SetWindowRect(p.main_window, r);
}

bool SetUpCaseAtStart(Program& p) {
  CubeSetup& s = p.drill.setup;
  s.drawn_at_start = false;
  if (!ShowingSetups(p)) return true;
  if (!PickCase(p)) return false;
  s.drawn_at_start = true;
  const CaseRef c = p.attempt.current_case;
  const cube::DrawnSetup drawn = cube::RandomSetup(
      CubeSet(c.set), c.number, SetupRandomOf(p), s.last_setup);
  s.last_setup = drawn.moves;
  // The hint's "(U)" undoes the picture's turn: both follow the cube.
  s.setup_turn = (4 - drawn.u_turns) % 4;
  p.tk.SetText(s.line, s.last_setup);
  if (CubeOnlyOn(p)) p.tk.SetText(p.main.hint_edit, "");
  return true;
}

void DrawOrReveal(Program& p) {
  if (!p.drill.setup.drawn_at_start) {
    DrawCase(p);
    return;
  }
  ShowCase(p);
  AfterDraw(p);
}

void BindCaseSetup(Program& p, WindowHandlers& h) {
  h.Bind(names::kMenuShowSetup, EventKind::kClick, [&p] { ShowSetupClick(p); });
}

}  // namespace velquist
