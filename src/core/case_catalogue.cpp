/*
 * Locates each case's picture and hint file under the case directory in p.dir, binds the main
 * window's tile controls into per-set tables indexed by case number, and fills them.
 * FillTileTables must run before LoadCasePictures, which writes into the picture controls it
 * found. Each missing file adds a CRLF-led GBK line to p.missing_files.
 */
#include "core/case_catalogue.h"

#include "core/files.h"
#include "ui/control_names.h"

namespace velquist {

// OLL pictures are bitmaps and PLL pictures GIFs: OLL 7 is <dir>/OLL/07.bmp, PLL 7 is
// <dir>/PLL/07.gif.
std::string CasePicturePath(const Program& p, CaseSet set, int n) {
  const std::string ext = set == CaseSet::kOll ? ".bmp" : ".gif";
  return JoinPath(p.dir,
                  std::string(SetName(set)) + "/" + CaseNumberText(n) + ext);
}

std::string FormulaHintPath(const Program& p, CaseSet set) {
  const std::string name = SetName(set);
  return JoinPath(p.dir, name + "/" + name + ".txt");
}

void FillTileTables(Program& p) {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    const std::string set_name = SetName(set);
    SetTiles& t = p.tiles[set];
    // Slots run from 1, so the control named with suffix "OLL07" lands in slot 7.
    for (int n = 1; n <= CaseCount(set); ++n) {
      const std::string nn = set_name + CaseNumberText(n);
      t.pictures[n] = p.tk.Find(p.main_window, names::kTilePicturePrefix + nn);
      t.labels[n] = p.tk.Find(p.main_window, names::kTileLabelPrefix + nn);
      t.checks[n] = p.tk.Find(p.main_window, names::kTileCheckPrefix + nn);
    }
  }
}

void LoadCasePictures(Program& p, CaseSet set) {
  for (int n = 1; n <= CaseCount(set); ++n) {
    const std::string path = CasePicturePath(p, set, n);
    if (!FileExists(path)) p.missing_files += "\r\n" + Gbk(path);
    // A missing or unreadable file leaves the data empty, and the tile still gets the empty
    // picture.
    Bytes data;
    // An oversized picture is shown empty, like one that cannot be read.
    ReadWholeFile(path, data, kCaseFileMax);
    p.tk.SetPicture(p.tiles[set].pictures[n], data);
  }
}

void LoadFormulaHints(Program& p, CaseSet set) {
  const std::string path = FormulaHintPath(p, set);
  if (!FileExists(path)) {
    p.missing_files += "\r\n" + Gbk(path);
    return;
  }
  Bytes data;
  // Past kCaseFileMax the read fails with empty data, so the set's hints are built from empty
  // text.
  ReadWholeFile(path, data, kCaseFileMax);
  p.formula_hints[static_cast<int>(set)] =
      SplitText(BytesToText(data), "\r\n", CaseCount(set));
}

}  // namespace velquist
