// GBK on Linux: code page 936 from tables written at build time out of Qt's
// own converter (ICU's table for code page 936, the same table Windows has,
// with its user-defined area, the euro sign at 0x80 and U+F8F5 at 0xFF).
// Looking a character up costs nothing to open, where ICU's converter costs
// a megabyte of pages and a millisecond at start-up.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "core/text.h"

namespace velquist {

namespace {

#include "gbk_tables.inc"

constexpr char16_t kReplacement = 0xFFFD;

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The code of one character from U+0080 on: 0 for none ('?' is written),
// 0xFFFF for a character that is dropped, else one or two bytes.
unsigned CodeOf(char16_t c) {
  const unsigned row = kGbkEncodeBlock[c >> 8];
  return row ? kGbkEncodeRows[(row - 1) * 256 + (c & 0xFF)] : 0;
}

bool IgnoredAboveBmp(char32_t c) {
  for (size_t i = 0; i + 1 < std::size(kGbkIgnoredAboveBmp); i += 2)
    if (c >= kGbkIgnoredAboveBmp[i] && c <= kGbkIgnoredAboveBmp[i + 1])
      return true;
  return false;
}

void AppendCode(std::string& out, const QString& text, qsizetype& i) {
  const char16_t c = text[i].unicode();
  if (c < 0x80) {
    out += static_cast<char>(c);
    return;
  }
  if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
      text[i + 1].isLowSurrogate()) {
    const char32_t full = QChar::surrogateToUcs4(c, text[++i].unicode());
    if (!IgnoredAboveBmp(full)) out += '?';
    return;
  }
  const unsigned code = (c >= 0xD800 && c < 0xE000) ? 0 : CodeOf(c);
  if (code == 0xFFFF) return;
  if (code == 0) {
    out += '?';
  } else if (code < 0x100) {
    out += static_cast<char>(code);
  } else {
    out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
  }
}

void AppendUtf8(std::string& out, char16_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character of the two-byte code at `lead`, `trail`, or 0 when `trail`
// cannot follow a lead byte.
char16_t TwoByteChar(unsigned lead, unsigned trail) {
  if (trail < kGbkFirstTrail || trail >= kGbkFirstTrail + kGbkTrails) return 0;
  return kGbkDecode[(lead - kGbkFirstLead) * kGbkTrails +
                    (trail - kGbkFirstTrail)];
}

}  // namespace

Text Gbk(std::string_view utf8) {
  // ASCII is the same in both; most texts (numbers, names, paths) are.
  if (IsAscii(utf8)) return Text(utf8);
  // Bytes that are not UTF-8 become U+FFFD here, and then '?'.
  const QString text =
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  std::string out;
  out.reserve(utf8.size());
  for (qsizetype i = 0; i < text.size(); ++i) AppendCode(out, text, i);
  return Text(std::move(out));
}

std::string GbkToUtf8(std::string_view gbk) {
  if (IsAscii(gbk)) return std::string(gbk);
  std::string out;
  out.reserve(gbk.size() * 3 / 2);
  for (size_t i = 0; i < gbk.size(); ++i) {
    const unsigned b = static_cast<unsigned char>(gbk[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
    } else if (b == 0x80 || b == 0xFF) {
      AppendUtf8(out, kGbkByte80AndFF[b == 0xFF]);
    } else {
      // A lead byte. One at the very end, or before a byte that cannot
      // follow it, is a bad character of its own; that next byte is then
      // read again.
      const char16_t c =
          i + 1 < gbk.size()
              ? TwoByteChar(b, static_cast<unsigned char>(gbk[i + 1]))
              : 0;
      AppendUtf8(out, c ? c : kReplacement);
      if (c) ++i;
    }
  }
  return out;
}

}  // namespace velquist
