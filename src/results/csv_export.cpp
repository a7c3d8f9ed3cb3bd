#include "results/csv_export.h"

#include <filesystem>

#include "core/case_names.h"
#include "core/files.h"
#include "core/replace_file.h"
#include "core/user_dirs.h"
#include "results/score_book.h"
#include "results/trend.h"

namespace velquist {

namespace {

// A field as RFC 4180 wants it: quoted when it holds a separator, a quote
// or a line break, with its quotes doubled.
std::string CsvField(const std::string& utf8) {
  if (utf8.find_first_of(",\"\r\n") == std::string::npos) return utf8;
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// Where the dialog starts: the documents folder, which is where a
// spreadsheet is looked for, else the home folder.
std::string SuggestedPath() {
  return JoinPath(DocumentsDir(), "Velquist成绩.csv");
}

// While an export runs: names the folder it writes to.
constexpr char kExportNoteName[] = ".velquist-export";

std::string ExportNotePath(const Program& p) {
  return JoinPath(p.data_dir, kExportNoteName);
}

std::string FolderOf(const std::string& path) {
  const size_t cut = path.find_last_of(NativeSeparator() + "/");
  if (cut == std::string::npos) return ".";
  return cut == 0 ? path.substr(0, 1) : path.substr(0, cut);
}

void RemoveFile(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(NativePath(path), ec);
}

}  // namespace

void RemoveLeftoverExport(const std::string& data_dir) {
  const std::string note = JoinPath(data_dir, kExportNoteName);
  Bytes folder;
  if (!ReadWholeFile(note, folder, 64 * 1024)) return;
  // Only names of the program's own temporary pattern are removed there.
  if (!folder.empty()) RemoveLeftoverTemporaryFiles(folder);
  RemoveFile(note);
}

std::string ScoreBookCsv(const std::vector<Text>& score_book) {
  std::string out = "\xEF\xBB\xBF";
  out += "项目,编号,名称,序号,成绩（秒）,成绩（毫秒）\r\n";
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    for (int n = 1; n <= CaseCount(set); ++n) {
      const size_t index = RecordIndex(set, n) - 1;
      if (index >= score_book.size() || score_book[index].empty()) continue;
      const std::string prefix = std::string(SetName(set)) + "," +
                                 CaseNumberText(n) + "," +
                                 CsvField(GbkToUtf8(CaseTitle(set, n))) + ",";
      int64_t ordinal = 0;
      for (int32_t ms : RecordEntries(score_book[index])) {
        // Seconds as the program shows them (truncated to hundredths), the
        // milliseconds exact.
        out += prefix + std::to_string(++ordinal) + "," + CentiText(ms / 10) +
               "," + std::to_string(ms) + "\r\n";
      }
    }
  }
  return out;
}

void ExportCsv(Program& p) {
  const std::string path =
      p.tk.SaveFileName(p.main_window, Gbk("导出为CSV"), SuggestedPath(),
                        Gbk("CSV 文件 (*.csv)"));
  if (path.empty()) return;
  int64_t rows = 0;
  for (const Text& record : p.score_book)
    rows += static_cast<int64_t>(ScanRecord(record).count);
  // The note outlives the export only when the program dies during it.
  const std::string note = ExportNotePath(p);
  const bool noted = ReplaceFile(note, FolderOf(path));
  const bool written = ReplaceFile(path, ScoreBookCsv(p.score_book));
  if (noted) RemoveFile(note);
  if (!written) {
    p.tk.MessageBox(Gbk("导出失败！\r\n无法写入文件：") + Gbk(path) +
                        Gbk("\r\n原有的同名文件（如果有）没有被改动。"),
                    MessageKind::kError, Gbk("错误"));
    return;
  }
  p.tk.MessageBox(
      Gbk("导出成功！共导出") + std::to_string(rows) + Gbk("条成绩。"),
      MessageKind::kInformation, Gbk("信息"));
}

}  // namespace velquist
