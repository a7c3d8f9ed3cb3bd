#include "toolkit/qt/qt_text.h"

namespace velquist {

// Through the program's own code page 936 tables and UTF-8: no converter to
// open, and the same bytes as every other text of the program.
QString ToQString(const Text& gbk) {
  const std::string utf8 = GbkToUtf8(gbk);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

Text FromQString(const QString& s) {
  const QByteArray utf8 = s.toUtf8();
  return Gbk(
      std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace velquist
