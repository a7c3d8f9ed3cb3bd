#pragma once

#include "core/text.h"
#include "toolkit/window_def.h"

namespace velquist {

WindowDef MainWindowDef();

// The client height the window is designed for, and the setup line that
// the window grows by while setups are shown.
inline constexpr int kDesignedHeight = 540;
inline constexpr int kSetupLineHeight = 48;

// Where the tile of case n (from 1) lies in its set's tile area.
Rect TileRect(int n);

// The summary label's text before any time is known.
Text InitialSummaryText();

}  // namespace velquist
