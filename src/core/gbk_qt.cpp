// GBK on Linux: Qt Core's converter, which uses ICU's table for code page 936
// (the same table Windows has, with its user-defined area and U+F8F5 at
// 0xFF).
#include <QByteArray>
#include <QString>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>

#include "core/text.h"

namespace velquist {

namespace {

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// One converter per direction for the whole run: opening an ICU converter
// costs far more than converting a line, and the start-up converts hundreds.
// Stateless: each call converts a complete text, nothing is held back.
QStringEncoder& GbkEncoder() {
  static QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
  return encoder;
}

QStringDecoder& GbkDecoder() {
  static QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
  return decoder;
}

}  // namespace

Text Gbk(std::string_view utf8) {
  // ASCII is the same in both; most texts (numbers, names, paths) are.
  if (IsAscii(utf8)) return Text(utf8);
  const QByteArray bytes = GbkEncoder().encode(
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  return Text(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string GbkToUtf8(std::string_view gbk) {
  if (IsAscii(gbk)) return std::string(gbk);
  // The decoder silently drops a lead byte at the very end. A space is never
  // a trail byte, so decoding with one appended turns such a lead byte into a
  // replacement character; the space itself is removed again.
  std::string padded(gbk);
  padded.push_back(' ');
  QString decoded = GbkDecoder().decode(
      QByteArrayView(padded.data(), static_cast<qsizetype>(padded.size())));
  decoded.chop(1);
  const QByteArray utf8 = decoded.toUtf8();
  return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

}  // namespace velquist
