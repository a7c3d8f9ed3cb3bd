/*
 * Applies the training menu's modes and keeps them in step. ResolveDrillMenu stores item ids in
 * p.drill.menu, which the IsChecked helpers then read. DrawIncluded picks the slow-case, round or
 * uniform draw. AfterDraw clears the hint in recall practice and shows the round count once.
 * HintAtAttemptStart and HintAtStop bracket an attempt so the hint comes back only at the stop.
 */
#include "training/drill_modes.h"

#include "training/case_round.h"
#include "training/random_draw.h"
#include "training/slow_case_draw.h"
#include "ui/control_names.h"

namespace velquist {

namespace {

// Counting down or timing: an attempt whose hint recall practice keeps back.
bool AttemptRunning(const Program& p) {
  return p.attempt.state == AttemptState::kCountingDown ||
         p.attempt.state == AttemptState::kTiming;
}

void SlowCasesClick(Program& p) {
  // The slow-case and each-once draws exclude each other: ticking one unticks the other, while
  // unticking leaves the other as it is.
  if (SlowCasesOn(p)) p.tk.SetChecked(p.drill.menu.each_once, false);
}

void EachOnceClick(Program& p) {
  if (!EachOnceOn(p)) return;
  p.tk.SetChecked(p.drill.menu.slow_cases, false);
  // Ticking it starts fresh rounds, so done flags left from an earlier use of the mode are
  // dropped.
  ResetRounds(p);
}

// Ticked or unticked in the middle of an attempt, the hint box follows at
// once.
void HideHintClick(Program& p) {
  // Outside an attempt the box keeps what it shows; only a running attempt's hint is hidden or
  // restored.
  if (!AttemptRunning(p)) return;
  if (HidingHints(p)) {
    p.tk.SetText(p.main.hint_edit, "");
  } else if (p.attempt.drew_case) {
    p.tk.SetText(p.main.hint_edit, p.Hint(p.attempt.current_case.set,
                                          p.attempt.current_case.number));
  }
}

}  // namespace

void ResolveDrillMenu(Program& p) {
  auto find = [&](const std::string& name) {
    return p.tk.Find(p.main_window, name);
  };
  DrillMenu& m = p.drill.menu;
  m.undo = find(names::kMenuUndo);
  m.slow_cases = find(names::kMenuSlowCases);
  m.each_once = find(names::kMenuEachOnce);
  m.hide_hint = find(names::kMenuHideHint);
  m.include_page = find(names::kMenuIncludePage);
  m.exclude_page = find(names::kMenuExcludePage);
}

bool SlowCasesOn(const Program& p) {
  return p.tk.IsChecked(p.drill.menu.slow_cases);
}
bool EachOnceOn(const Program& p) {
  return p.tk.IsChecked(p.drill.menu.each_once);
}
bool HidingHints(const Program& p) {
  return p.tk.IsChecked(p.drill.menu.hide_hint);
}

int DrawIncluded(Program& p, CaseSet set, const std::vector<int>& included) {
  // Cleared first so a slow-case or uniform draw leaves no round count for AfterDraw; only
  // RoundDraw sets it back to 0 or more.
  p.drill.round_left = -1;
  if (!included.empty()) {
    if (SlowCasesOn(p)) return SlowCaseDraw(p, set, included);
    if (EachOnceOn(p)) return RoundDraw(p, set, included);
  }
  // An empty list always falls through to here, whatever is ticked, and the uniform draw then
  // takes the whole set.
  return UniformDraw(p, set, included);
}

void AfterDraw(Program& p) {
  if (HidingHints(p)) p.tk.SetText(p.main.hint_edit, "");
  if (p.drill.round_left >= 0) {
    p.tk.SetTextColour(p.main.result_label, colours::kBlack);
    p.tk.SetText(p.main.result_label, RoundLeftText(p.drill.round_left));
  }
  // A later real-frequency draw, which does not pass through the rounds,
  // must not show this count again.
  p.drill.round_left = -1;
}

void HintAtAttemptStart(Program& p) {
  if (HidingHints(p)) p.tk.SetText(p.main.hint_edit, "");
}

void HintAtStop(Program& p) {
  if (HidingHints(p) && p.attempt.drew_case)
    p.tk.SetText(p.main.hint_edit, p.Hint(p.attempt.current_case.set,
                                          p.attempt.current_case.number));
}

void BindDrillModes(Program& p, WindowHandlers& h) {
  h.Bind(names::kMenuSlowCases, EventKind::kClick, [&p] { SlowCasesClick(p); });
  h.Bind(names::kMenuEachOnce, EventKind::kClick, [&p] { EachOnceClick(p); });
  h.Bind(names::kMenuHideHint, EventKind::kClick, [&p] { HideHintClick(p); });
}

}  // namespace velquist
