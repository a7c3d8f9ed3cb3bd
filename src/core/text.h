// Texts are GBK byte strings; every length and position counts bytes.
// The number/text conversions and text operations here never fail: any byte
// string, valid GBK or not, gives a defined result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velquist {

using Text = std::string;            // GBK bytes, no zero byte inside
using TextList = std::vector<Text>;  // result of SplitText
using Bytes = std::string;           // counted byte data, may hold zeros

Text IntToText(int32_t value);
// "%.13g" with trailing zeros and a trailing point dropped.
Text RealToText(double value);
// Toward zero, but a fraction within 1e-12 of a whole number snaps to it.
// Saturates outside the int32_t range (infinities too); NaN gives 0.
int32_t IntegerPart(double value);
// Full-width forms folded to ASCII, then leading space, sign and digits;
// accumulates modulo 2^32.
int32_t TextToInt(std::string_view text);

Text TextRight(std::string_view text, int32_t n);

// Splits at each occurrence of `delimiter` found at a character start (a byte
// of 0x80 or above is stepped over together with the next byte). A trailing
// empty piece is dropped; `limit` < 0 counts as 0; no limit when omitted.
TextList SplitText(std::string_view text, std::string_view delimiter = ",");
TextList SplitText(std::string_view text, std::string_view delimiter,
                   int32_t limit);

Bytes TextToBytes(std::string_view text);
// Up to, not including, the first zero byte.
Text BytesToText(std::string_view bytes);

// Seconds with exactly two truncated decimals: 1234 gives "1.23".
Text TimeText(int32_t ms);

// UTF-8 source literal to GBK text, and back (for fixed texts and display),
// by code page 936 on every platform (gbk_qt.cpp, gbk_win32.cpp). A
// character GBK lacks becomes '?', an invisible format character is
// dropped, and malformed input of either kind gives U+FFFD for each byte
// that starts no character (see core/unicode.h).
Text Gbk(std::string_view utf8);
std::string GbkToUtf8(std::string_view gbk);

}  // namespace velquist
