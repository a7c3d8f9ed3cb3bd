// 显示打乱: each attempt's case is drawn when the attempt starts and its
// setup shown in a line under the window's designed area, so the user
// turns it into a real cube while the countdown runs. The picture and hint
// still wait for the reveal second.
#pragma once

#include "program/program.h"
#include "toolkit/toolkit.h"

namespace velquist {

bool ShowingSetups(const Program& p);

// Grows the window by the setup line while setups are shown, and back.
void ApplySetupLine(Program& p);

// At the start of an attempt, before anything is timed: with setups shown,
// draws the case and shows a fresh setup for it. False when the program is
// ending.
bool SetUpCaseAtStart(Program& p);

// The draw at the reveal second: only shows the case when it was drawn for
// its setup at the start.
void DrawOrReveal(Program& p);

void BindCaseSetup(Program& p, WindowHandlers& h);

}  // namespace velquist
