#pragma once

#include "core/text.h"
#include "toolkit/window_def.h"

namespace velquist {

WindowDef MainWindowDef();

// Where the tile of case n (from 1) lies in its set's tile area.
Rect TileRect(int n);

// The summary label's text before any time is known.
Text InitialSummaryText();

}  // namespace velquist
