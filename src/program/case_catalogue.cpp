#include "program/case_catalogue.h"

#include "core/files.h"

namespace velquist {

std::string CasePicturePath(const Program& p, CaseSet set, int n) {
  const std::string ext = set == CaseSet::kOll ? ".bmp" : ".gif";
  return JoinPath(p.dir,
                  std::string(SetName(set)) + "/" + CaseNumberText(n) + ext);
}

std::string FormulaHintPath(const Program& p, CaseSet set) {
  const std::string name = SetName(set);
  return JoinPath(p.dir, name + "/" + name + ".txt");
}

void LoadCasePictures(Program& p, CaseSet set) {
  for (int n = 1; n <= CaseCount(set); ++n) {
    const std::string path = CasePicturePath(p, set, n);
    if (!FileExists(path)) p.missing_files += "\r\n" + Gbk(path);
    Bytes data;
    ReadWholeFile(path, data);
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
  ReadWholeFile(path, data);
  p.formula_hints[static_cast<int>(set)] =
      SplitText(BytesToText(data), "\r\n", CaseCount(set));
}

}  // namespace velquist
