// MainWindow's own handlers: its creation (tables, case files, settings, the
// recovery copy) and destruction, page switching, scrolling the OLL tiles,
// and the binding of every handler of the window, its features' included.
#pragma once

#include "program/program.h"
#include "toolkit/toolkit.h"

namespace velquist {

// Created: the window's controls, case files, settings and recovery copy in
// that order; a missing case file ends the program after its message.
void MainWindowCreated(Program& p);
// Destroying: the options go back into the settings file.
void MainWindowDestroying(Program& p);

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
