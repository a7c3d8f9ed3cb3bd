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

Text TipText(const Text& text, size_t max_chars) {
  size_t pos = 0;
  for (size_t chars = 0; pos < text.size(); ++chars) {
    if (chars == max_chars) return text.substr(0, pos) + Gbk("…");
    // A GBK lead byte takes its trail byte with it.
    const bool lead =
        static_cast<unsigned char>(text[pos]) >= 0x81 && pos + 1 < text.size();
    pos += lead ? 2 : 1;
  }
  return text;
}

Text TileToolTip(const Program& p, CaseSet set, int n) {
  Text tip = CaseTitle(set, n);
  const Text& hint = p.Hint(set, n);
  // In recall practice the tip keeps the hint back, as the hint box does. A
  // tooltip shows the start of a very long hint: laying out megabytes would
  // freeze the window while the pointer rests on the picture.
  const bool recall = p.tk.IsChecked(p.drill.menu.hide_hint);
  if (!hint.empty() && !recall) tip += "\n" + TipText(hint, kTipHintChars);
  tip += Gbk("\n（单击图片：出现／不出现此Case）");
  return tip;
}

void ShowExclusion(Program& p, CaseSet set, int n) {
  p.tk.SetDimmed(p.tiles[set].pictures[n],
                 p.tk.IsChecked(p.tiles[set].checks[n]));
}

void NameTiles(Program& p) {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll})
    for (int n = 1; n <= CaseCount(set); ++n)
      p.tk.SetToolTip(p.tiles[set].pictures[n], TileToolTip(p, set, n));
}

void DecorateTiles(Program& p) {
  NameTiles(p);
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll})
    for (int n = 1; n <= CaseCount(set); ++n) ShowExclusion(p, set, n);
}

void ExcludeWholePage(Program& p, bool excluded) {
  const CaseSet set =
      p.tk.GetPage(p.main.pages) == 0 ? CaseSet::kOll : CaseSet::kPll;
  for (int n = 1; n <= CaseCount(set); ++n) {
    p.tk.SetChecked(p.tiles[set].checks[n], excluded);
    ShowExclusion(p, set, n);
  }
}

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
