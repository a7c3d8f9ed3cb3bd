// MainWindow's behaviour that is not an attempt's: page switching, scrolling
// the OLL tiles, and the binding of every handler of the window.
#pragma once

#include "core/program.h"
#include "ui/toolkit.h"

namespace velquist {

void ResolveMainControls(Program& p);
WindowHandlers BindMainWindow(Program& p);

void OllRadioClick(Program& p);
void PllRadioClick(Program& p);
void OllScrollChanged(Program& p, int position);
void CloseMainWindow(Program& p);

}  // namespace velquist
