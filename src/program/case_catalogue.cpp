#include "program/case_catalogue.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/files.h"
#include "core/unicode.h"

namespace velquist {

std::string CasePicturePath(const Program& p, CaseSet set, int n) {
  const std::string ext = set == CaseSet::kOll ? ".bmp" : ".gif";
  return JoinPath(p.case_dir,
                  std::string(SetName(set)) + "/" + CaseNumberText(n) + ext);
}

namespace {

bool TooLarge(const std::string& path) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(NativePath(path), ec);
  return !ec && size > kCaseFileMax;
}

}  // namespace

std::string FormulaHintPath(const Program& p, CaseSet set) {
  const std::string name = SetName(set);
  const std::string relative = name + "/" + name + ".txt";
  // A copy the user edited in their data directory outlives a reinstall;
  // one too large to read is passed over for the installed file.
  if (p.data_dir != p.case_dir) {
    const std::string own = JoinPath(p.data_dir, relative);
    if (FileExists(own) && !TooLarge(own)) return own;
  }
  return JoinPath(p.case_dir, relative);
}

namespace {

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
    const ControlId box = p.tiles[set].pictures[n];
    // One look at the file: its size is there only for a regular file.
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(NativePath(path), ec);
    if (ec && !FileExists(path)) p.missing_files += "\r\n" + Gbk(path);
    // The bytes are read when the tile is first shown: a page not on view
    // costs no reading and no memory. An oversized picture is shown empty,
    // like one that cannot be read.
    if (ec || size > kCaseFileMax)
      p.tk.SetPicture(box, Bytes());
    else
      p.tk.SetPictureFile(box, path);
  }
}

void LoadFormulaHints(Program& p, CaseSet set) {
  const std::string path = FormulaHintPath(p, set);
  if (p.data_dir != p.case_dir) {
    const std::string name = SetName(set);
    const std::string own = JoinPath(p.data_dir, name + "/" + name + ".txt");
    if (FileExists(own) && TooLarge(own)) p.skipped_files += "\r\n" + Gbk(own);
  }
  if (TooLarge(path)) p.skipped_files += "\r\n" + Gbk(path);
  if (!FileExists(path)) {
    p.missing_files += "\r\n" + Gbk(path);
    return;
  }
  Bytes data;
  ReadWholeFile(path, data, kCaseFileMax);
  p.formula_hints[set] = SplitText(HintFileText(data), "\r\n", CaseCount(set));
}

}  // namespace velquist

namespace velquist {

void TellSkippedFiles(Program& p) {
  if (p.skipped_files.empty()) return;
  p.tk.MessageBox(Gbk("以下公式提示文件大于16MB，没有读入：") + p.skipped_files,
                  MessageKind::kError, Gbk("信息"));
}

}  // namespace velquist
