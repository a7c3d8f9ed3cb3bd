// The program's own code page 936 tables against Qt's converter (ICU's table
// for code page 936) they were taken from: every character, every two-byte
// code and the bad bytes around them convert exactly as that converter does.
#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>
#include <random>
#include <string>

#include "core/text.h"

namespace velquist {
namespace {

std::string QtGbk(const std::string& utf8) {
  QStringEncoder e("GBK", QStringConverter::Flag::Stateless);
  const QByteArray b = e.encode(QString::fromUtf8(utf8));
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// What the program did with Qt's decoder: a lead byte at the very end is a
// bad character too (Qt's decoder drops it silently).
std::string QtGbkToUtf8(const std::string& gbk) {
  QStringDecoder d("GBK", QStringConverter::Flag::Stateless);
  QString s = d.decode(QByteArray::fromStdString(gbk + ' '));
  s.chop(1);
  return s.toUtf8().toStdString();
}

std::string Utf8Of(char32_t c) {
  return QString::fromUcs4(&c, 1).toUtf8().toStdString();
}

TEST(GbkConverterTest, EveryCharacterEncodesAsQtDoes) {
  for (char32_t c = 1; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c < 0xE000) continue;
    const std::string utf8 = "a" + Utf8Of(c);
    ASSERT_EQ(Gbk(utf8), QtGbk(utf8))
        << std::hex << "U+" << static_cast<uint32_t>(c);
  }
  // Bytes that are not UTF-8: a cut-off character, a surrogate, GBK itself.
  for (const std::string bad :
       {"a\xF0\x9F", "\xED\xA0\x80z", "\xCC\xEC", "\xFF\xFE"})
    EXPECT_EQ(Gbk(bad), QtGbk(bad));
}

TEST(GbkConverterTest, EveryCodeAndBadByteDecodesAsQtDid) {
  // Every byte alone, every pair, and every pair before a lead byte at the
  // end or a byte that cannot follow one.
  for (int first = 0x80; first < 256; ++first) {
    const std::string one(1, static_cast<char>(first));
    ASSERT_EQ(GbkToUtf8(one), QtGbkToUtf8(one));
    for (int second = 0; second < 256; ++second) {
      const std::string two = one + static_cast<char>(second);
      for (const std::string& gbk : {two, two + "\x81", two + "\xB0\x7F"})
        ASSERT_EQ(GbkToUtf8(gbk), QtGbkToUtf8(gbk))
            << std::hex << first << " " << second;
    }
  }
  // Random runs of high bytes, where a wrong step desynchronises the rest.
  std::mt19937 random(936);
  for (int run = 0; run < 2000; ++run) {
    std::string gbk;
    for (int i = 0; i < 24; ++i)
      gbk += static_cast<char>(0x7E + random() % 0x82);
    ASSERT_EQ(GbkToUtf8(gbk), QtGbkToUtf8(gbk));
  }
}

}  // namespace
}  // namespace velquist
