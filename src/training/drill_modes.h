// The training menu's ways of drawing and of showing the hint, and the
// handlers of its items.
#pragma once

#include <vector>

#include "program/program.h"
#include "toolkit/toolkit.h"

namespace velquist {

// Finds the training menu's items; part of resolving the main window.
void ResolveDrillMenu(Program& p);

bool SlowCasesOn(const Program& p);
bool EachOnceOn(const Program& p);
bool HidingHints(const Program& p);

// The draw among the included cases by the mode the menu has ticked: the
// slow cases more often, each case once, or all alike (the only one that
// takes an empty list: it then draws from the whole set).
int DrawIncluded(Program& p, CaseSet set, const std::vector<int>& included);

// After the draw has shown its case: in recall practice the hint is kept
// back, and a round draw tells how many cases the round has left.
void AfterDraw(Program& p);
// Recall practice: the hint box is empty from the start of an attempt ...
void HintAtAttemptStart(Program& p);
// ... until the stop, which shows the drawn case's hint.
void HintAtStop(Program& p);

void BindDrillModes(Program& p, WindowHandlers& h);

}  // namespace velquist
