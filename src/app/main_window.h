// MainWindow's behaviour that is not an attempt's: page switching, scrolling
// the OLL tiles, and the binding of every handler of the window.
#pragma once

#include "program/program.h"
#include "toolkit/toolkit.h"

namespace velquist {

void ResolveMainControls(Program& p);
// Resolves the 234 tile controls by name once, so that a tile is a lookup.
void FillTileTables(Program& p);
WindowHandlers BindMainWindow(Program& p);
// Makes every bound handler but the timers' write the settings file after
// it ran, when it changed a choice the file keeps.
void FollowSettingsAfterHandlers(Program& p, WindowHandlers& h);

void OllRadioClick(Program& p);
void PllRadioClick(Program& p);
void OllScrollChanged(Program& p, int position);
void CloseMainWindow(Program& p);

}  // namespace velquist
