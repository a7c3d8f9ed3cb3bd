#include "results/csv_export.h"

#include <QDir>
#include <QStandardPaths>

#include "core/case_names.h"
#include "core/replace_file.h"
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
  QString dir =
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (dir.isEmpty() || !QDir(dir).exists()) dir = QDir::homePath();
  return (dir + QStringLiteral("/Velquist成绩.csv")).toUtf8().toStdString();
}

}  // namespace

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
  if (!ReplaceFile(path, ScoreBookCsv(p.score_book))) {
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
