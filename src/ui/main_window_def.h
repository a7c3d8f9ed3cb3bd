#pragma once

#include "core/text.h"
#include "toolkit/window_def.h"

namespace velquist {

WindowDef MainWindowDef();

// The case tiles: rows of three tiles of 168 × 72 pixels, 8 pixels in from
// the corner of their set's tile area; in each, the picture on the left, the
// summary and the exclusion box on the right.
constexpr int kTileColumns = 3;
constexpr int kTileWidth = 168;
constexpr int kTileHeight = 72;
constexpr int kTileAreaMargin = 8;
constexpr int kTilePictureSize = 64;

// The client height the window is designed for, and the setup line that
// the window grows by while setups are shown.
inline constexpr int kDesignedHeight = 540;
inline constexpr int kSetupLineHeight = 48;

// Where the tile of case n (from 1) lies in its set's tile area.
Rect TileRect(int n);

// The OLL tiles need 19 rows, more than their page shows: their area is
// made this tall once the window is up, and the page's scroll bar moves it
// in steps of a quarter row, four steps a page.
constexpr int kOllAreaHeight = 1384;
constexpr int kOllScrollStep = kTileHeight / 4;
constexpr int kOllScrollMax = 52;
constexpr int kOllScrollPageStep = 4;

// The summary label's text before any time is known.
Text InitialSummaryText();

}  // namespace velquist
