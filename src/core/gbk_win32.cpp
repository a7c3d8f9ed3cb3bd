// GBK on Windows: the system's code page 936 table, reached through UTF-16.
// The conversions around the table follow core/unicode.h, so that what a
// malformed text or a character outside GBK becomes matches the Linux build.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <climits>

#include "core/text.h"
#include "core/unicode.h"
#include "core/wide.h"

namespace velquist {

namespace {

constexpr UINT kGbkCodePage = 936;

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

void AppendWide(std::wstring& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<wchar_t>(c);
  } else {
    c -= 0x10000;
    out += static_cast<wchar_t>(0xD800 | (c >> 10));
    out += static_cast<wchar_t>(0xDC00 | (c & 0x3FF));
  }
}

bool IsTrailByte(unsigned char b) {
  return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

// A run of well-formed GBK: every single byte and every lead-trail pair in it
// is in the table.
void AppendGbkRun(std::wstring& out, std::string_view run) {
  if (run.empty()) return;
  const int size = static_cast<int>(std::min<size_t>(run.size(), INT_MAX));
  const int n =
      ::MultiByteToWideChar(kGbkCodePage, 0, run.data(), size, nullptr, 0);
  if (n <= 0) return;
  const size_t at = out.size();
  out.resize(at + static_cast<size_t>(n));
  ::MultiByteToWideChar(kGbkCodePage, 0, run.data(), size, out.data() + at, n);
}

}  // namespace

std::wstring Utf8ToWide(std::string_view utf8) {
  std::wstring out;
  out.reserve(utf8.size());
  DecodeUtf8(utf8, [&](char32_t c) { AppendWide(out, c); });
  return out;
}

std::string WideToUtf8(std::wstring_view wide) {
  std::string out;
  out.reserve(wide.size());
  for (size_t i = 0; i < wide.size(); ++i) {
    char32_t c = static_cast<char16_t>(wide[i]);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size() &&
        wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (wide[++i] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = kReplacementChar;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::wstring GbkToWide(std::string_view gbk) {
  std::wstring out;
  out.reserve(gbk.size());
  // A lead byte without its trail byte gives U+FFFD and the byte after it is
  // read afresh; the table is only asked about well-formed runs.
  size_t run = 0;
  size_t i = 0;
  while (i < gbk.size()) {
    const auto b = static_cast<unsigned char>(gbk[i]);
    if (b < 0x81 || b == 0xFF) {
      ++i;
    } else if (i + 1 < gbk.size() &&
               IsTrailByte(static_cast<unsigned char>(gbk[i + 1]))) {
      i += 2;
    } else {
      AppendGbkRun(out, gbk.substr(run, i - run));
      out += static_cast<wchar_t>(kReplacementChar);
      run = ++i;
    }
  }
  AppendGbkRun(out, gbk.substr(run));
  return out;
}

Text WideToGbk(std::wstring_view wide) {
  // Characters outside the Basic Multilingual Plane are not in GBK: one '?'
  // each (not two, one per surrogate), and the invisible ones dropped.
  std::wstring clean;
  clean.reserve(wide.size());
  for (size_t i = 0; i < wide.size(); ++i) {
    char32_t c = static_cast<char16_t>(wide[i]);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size() &&
        wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (wide[++i] - 0xDC00);
    }
    if (IsDefaultIgnorable(c)) continue;
    if (c >= 0xD800) {
      if (c <= 0xDFFF || c > 0xFFFF) c = U'?';
    }
    clean += static_cast<wchar_t>(c);
  }
  if (clean.empty()) return Text();
  // No best fit: Windows would otherwise turn, say, '¥' into 'Y' or the
  // katakana middle dot into GBK's own; a character GBK lacks is a '?'.
  const int size = static_cast<int>(std::min<size_t>(clean.size(), INT_MAX));
  const int n =
      ::WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, clean.data(),
                            size, nullptr, 0, "?", nullptr);
  if (n <= 0) return Text();
  Text out(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, clean.data(), size,
                        out.data(), n, "?", nullptr);
  return out;
}

Text Gbk(std::string_view utf8) {
  if (IsAscii(utf8)) return Text(utf8);
  return WideToGbk(Utf8ToWide(utf8));
}

std::string GbkToUtf8(std::string_view gbk) {
  if (IsAscii(gbk)) return std::string(gbk);
  return WideToUtf8(GbkToWide(gbk));
}

}  // namespace velquist
