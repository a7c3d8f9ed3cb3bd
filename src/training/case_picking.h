// Choosing the cases to drill on the tiles: a click on a case's picture
// includes or excludes it, a whole page at once from the training menu, and
// an excluded case's picture is drawn faded. Each picture names its case.
#pragma once

#include <cstddef>

#include "program/program.h"
#include "toolkit/toolkit.h"

namespace velquist {

// The first `max_chars` characters of a GBK text, with "…" when it was
// longer; a double-byte character is never split.
constexpr size_t kTipHintChars = 500;
Text TipText(const Text& text, size_t max_chars);

// The tip of a tile's picture: "OLL 27 小鱼" or "PLL Ua", the case's hint
// (its first kTipHintChars characters), and what a click does. In recall
// practice (隐藏公式提示) the hint is left out: a tip must not give away what
// the hint box keeps back.
Text TileToolTip(const Program& p, CaseSet set, int n);
// Writes every picture's tip afresh (recall practice ticked or unticked).
void NameTiles(Program& p);

// Fades the pictures of the excluded cases and names every case; run once
// the pictures, hints and settings are in.
void DecorateTiles(Program& p);
// Fades or restores one picture by its exclusion check box.
void ShowExclusion(Program& p, CaseSet set, int n);

// Sets every exclusion check box of the page on view.
void ExcludeWholePage(Program& p, bool excluded);

void BindCasePicking(Program& p, WindowHandlers& h);

}  // namespace velquist
