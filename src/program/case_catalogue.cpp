#include "program/case_catalogue.h"

#include <QStringDecoder>
#include <string_view>

#include "core/files.h"

namespace velquist {

std::string CasePicturePath(const Program& p, CaseSet set, int n) {
  const std::string ext = set == CaseSet::kOll ? ".bmp" : ".gif";
  return JoinPath(p.case_dir,
                  std::string(SetName(set)) + "/" + CaseNumberText(n) + ext);
}

std::string FormulaHintPath(const Program& p, CaseSet set) {
  const std::string name = SetName(set);
  const std::string relative = name + "/" + name + ".txt";
  // A copy the user edited in their data directory outlives a reinstall.
  if (p.data_dir != p.case_dir) {
    const std::string own = JoinPath(p.data_dir, relative);
    if (FileExists(own)) return own;
  }
  return JoinPath(p.case_dir, relative);
}

namespace {

bool IsUtf8(std::string_view bytes) {
  QStringDecoder decoder(QStringConverter::Utf8,
                         QStringConverter::Flag::Stateless);
  const QString ignored = decoder.decode(
      QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return !decoder.hasError();
}

bool HasMultiByte(std::string_view bytes) {
  for (unsigned char ch : bytes)
    if (ch >= 0x80) return true;
  return false;
}

}  // namespace

Text HintFileText(const Bytes& data) {
  std::string_view bytes(data);
  const std::string_view bom = "\xEF\xBB\xBF";
  const bool marked = bytes.substr(0, bom.size()) == bom;
  if (marked) bytes.remove_prefix(bom.size());
  const Text text = BytesToText(bytes);
  if (marked || (HasMultiByte(text) && IsUtf8(text))) return Gbk(text);
  return text;
}

void LoadCasePictures(Program& p, CaseSet set) {
  for (int n = 1; n <= CaseCount(set); ++n) {
    const std::string path = CasePicturePath(p, set, n);
    if (!FileExists(path)) p.missing_files += "\r\n" + Gbk(path);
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
  ReadWholeFile(path, data, kCaseFileMax);
  p.formula_hints[set] = SplitText(HintFileText(data), "\r\n", CaseCount(set));
}

}  // namespace velquist
