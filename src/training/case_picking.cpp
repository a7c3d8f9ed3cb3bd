/*
 * Lets the user leave OLL and PLL cases out of drawing through their tiles: a checked box marks a
 * case excluded, and its picture is dimmed to match. A click on a picture toggles its box, and a
 * click on a box or on a page-wide menu item refreshes the dimming. DecorateTiles sets every
 * tile's tool tip and dimming in one pass.
 */
#include "training/case_picking.h"

#include "core/case_names.h"
#include "ui/control_names.h"

namespace velquist {

namespace {

void PictureClick(Program& p, CaseSet set, int number) {
  const ControlId check = p.tiles[set].checks[number];
  // A disabled box (none is today) is not changed through its picture.
  if (!p.tk.IsEnabled(check)) return;
  p.tk.SetChecked(check, !p.tk.IsChecked(check));
  ShowExclusion(p, set, number);
}

}  // namespace

// OLL tips give the case number before its name, while PLL tips give only the name. The hint line
// is added only when the hint is not empty.
Text TileToolTip(const Program& p, CaseSet set, int n) {
  Text tip = Text(SetName(set)) + " ";
  tip += set == CaseSet::kOll ? IntToText(n) + " " + CaseName(set, n)
                              : CaseName(set, n);
  const Text& hint = p.Hint(set, n);
  if (!hint.empty()) tip += "\n" + hint;
  tip += Gbk("\n（单击图片：出现／不出现此Case）");
  return tip;
}

void ShowExclusion(Program& p, CaseSet set, int n) {
  p.tk.SetDimmed(p.tiles[set].pictures[n],
                 p.tk.IsChecked(p.tiles[set].checks[n]));
}

void DecorateTiles(Program& p) {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    for (int n = 1; n <= CaseCount(set); ++n) {
      p.tk.SetToolTip(p.tiles[set].pictures[n], TileToolTip(p, set, n));
      ShowExclusion(p, set, n);
    }
  }
}

// The set follows from the page shown: page 0 is OLL, and any other page is PLL.
void ExcludeWholePage(Program& p, bool excluded) {
  const CaseSet set =
      p.tk.GetPage(p.main.pages) == 0 ? CaseSet::kOll : CaseSet::kPll;
  for (int n = 1; n <= CaseCount(set); ++n) {
    p.tk.SetChecked(p.tiles[set].checks[n], excluded);
    ShowExclusion(p, set, n);
  }
}

// Tile controls are found by prefix, set name and case number. The lambdas hold p by reference, so
// p must outlive the bound handlers.
void BindCasePicking(Program& p, WindowHandlers& h) {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    for (int number = 1; number <= CaseCount(set); ++number) {
      const std::string nn = SetName(set) + CaseNumberText(number);
      h.Bind(names::kTilePicturePrefix + nn, EventKind::kClick,
             [&p, set, number] { PictureClick(p, set, number); });
      h.Bind(names::kTileCheckPrefix + nn, EventKind::kClick,
             [&p, set, number] { ShowExclusion(p, set, number); });
    }
  }
  h.Bind(names::kMenuIncludePage, EventKind::kClick,
         [&p] { ExcludeWholePage(p, false); });
  h.Bind(names::kMenuExcludePage, EventKind::kClick,
         [&p] { ExcludeWholePage(p, true); });
}

}  // namespace velquist
