#include "toolkit/qt/qt_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace velquist {

// The codecs are looked up once: the stopwatch converts a text 100 times a
// second.
QString ToQString(const Text& gbk) {
  static QStringDecoder decode("GBK");
  decode.resetState();
  return decode(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
}

Text FromQString(const QString& s) {
  static QStringEncoder encode("GBK");
  encode.resetState();
  const QByteArray b = encode(s);
  return Text(b.constData(), static_cast<size_t>(b.size()));
}

}  // namespace velquist
