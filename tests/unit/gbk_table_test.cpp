// One table of GBK conversions, checked unchanged on every platform's build:
// the program's fixed texts, its formula hints and the edge bytes of code
// page 936 (tests/gbk/gbk_table.py writes it).
#include <gtest/gtest.h>

#include <string>

#include "core/text.h"
#include "core/unicode.h"

namespace velquist {
namespace {

enum class Way { kBoth, kEncode, kDecode };

struct Row {
  std::string utf8;
  std::string gbk;
  Way way;
};

const Row kTable[] = {
#include "gbk/gbk_table.inc"
};

std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

TEST(GbkTableTest, EveryRowConvertsByteForByte) {
  int checked = 0;
  for (const Row& row : kTable) {
    if (row.way != Way::kDecode) {
      EXPECT_EQ(Hex(Gbk(row.utf8)), Hex(row.gbk))
          << "from UTF-8 " << Hex(row.utf8);
    }
    if (row.way != Way::kEncode) {
      EXPECT_EQ(Hex(GbkToUtf8(row.gbk)), Hex(row.utf8))
          << "from GBK " << Hex(row.gbk);
    }
    ++checked;
  }
  EXPECT_GT(checked, 300);
}

TEST(GbkTableTest, DecodedTextIsAlwaysUtf8) {
  // Every one-byte text and every lead byte with every second byte.
  for (int lead = 0; lead < 256; ++lead) {
    for (int trail = -1; trail < 256; ++trail) {
      std::string gbk(1, static_cast<char>(lead));
      if (trail >= 0) gbk += static_cast<char>(trail);
      ASSERT_TRUE(IsUtf8(GbkToUtf8(gbk))) << Hex(gbk);
    }
  }
}

TEST(Utf8Test, WellFormedOnly) {
  EXPECT_TRUE(IsUtf8(""));
  EXPECT_TRUE(IsUtf8("abc"));
  EXPECT_TRUE(IsUtf8("\xe5\xa4\xa9\xe5\x9c\xb0"));  // 天地
  EXPECT_TRUE(
      IsUtf8("\xef\xbb\xbf"
             "a"));                          // byte order mark
  EXPECT_TRUE(IsUtf8("\xf4\x8f\xbf\xbf"));   // U+10FFFF
  EXPECT_FALSE(IsUtf8("\xcc\xec"));          // 天 in GBK
  EXPECT_FALSE(IsUtf8("\xe5\xa4"));          // cut off
  EXPECT_FALSE(IsUtf8("\xc0\xaf"));          // overlong '/'
  EXPECT_FALSE(IsUtf8("\xed\xa0\x80"));      // a surrogate
  EXPECT_FALSE(IsUtf8("\xf4\x90\x80\x80"));  // above U+10FFFF
  EXPECT_FALSE(IsUtf8("\x80"));
}

}  // namespace
}  // namespace velquist
