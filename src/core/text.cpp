#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace velquist {
namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

// Converts a real that is already whole (or infinite) to int32_t. Out-of-range
// values saturate; NaN gives 0. A plain cast would be undefined behaviour.
int32_t SaturateToInt(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= static_cast<double>(kIntMax)) return kIntMax;
  if (whole <= static_cast<double>(kIntMin)) return kIntMin;
  return static_cast<int32_t>(whole);
}

bool IsLeadByte(char c) { return static_cast<unsigned char>(c) >= 0x80; }

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// Full-width digits, signs and a few symbols typed with a Chinese input
// method are read as their ASCII forms.
std::string FoldFullWidth(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80 || i + 1 == text.size()) {
      out.push_back(text[i]);
      ++i;
      continue;
    }
    const auto trail = static_cast<unsigned char>(text[i + 1]);
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
      out.push_back(static_cast<char>(trail - 0x80));
    } else if (lead == 0xA1 && trail == 0xA1) {
      out.push_back(' ');
    } else if (lead == 0xA1 && trail == 0xAB) {
      out.push_back('~');
    } else if (lead == 0xA1 && (trail == 0xEE || trail == 0xEF)) {
      out.push_back('*');
    } else {
      out.append(text.substr(i, 2));
    }
    i += 2;
  }
  return out;
}

TextList Split(std::string_view text, std::string_view delimiter,
               std::optional<size_t> limit) {
  TextList pieces;
  if (text.empty() || limit == size_t{0}) return pieces;
  if (delimiter.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  auto full = [&] { return limit && pieces.size() >= *limit; };
  size_t start = 0;
  size_t i = 0;
  // i may step one past the end over a final lone lead byte; the loop
  // condition then ends the scan.
  while (i + delimiter.size() <= text.size()) {
    if (text.compare(i, delimiter.size(), delimiter) == 0) {
      pieces.emplace_back(text.substr(start, i - start));
      i += delimiter.size();
      start = i;
      if (full()) return pieces;
      continue;
    }
    i += IsLeadByte(text[i]) ? 2u : 1u;
  }
  if (start < text.size()) pieces.emplace_back(text.substr(start));
  return pieces;
}

}  // namespace

Text IntToText(int32_t value) { return std::to_string(value); }

Text RealToText(double value) {
  // std::to_chars with general format and precision 13 prints exactly what
  // "%.13g" prints in the C locale, but never uses the locale's decimal
  // comma (Qt switches the process to the user's locale).
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, value,
                                    std::chars_format::general, 13);
  std::string text(buf, result.ptr);
  const size_t exponent = std::min(text.find('e'), text.size());
  std::string mantissa = text.substr(0, exponent);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  return mantissa + text.substr(exponent);
}

int32_t IntegerPart(double value) {
  if (!std::isfinite(value)) return SaturateToInt(value);
  double whole = std::trunc(value);
  const double fraction = value - whole;  // exact, same sign as value
  if (std::fabs(fraction) > 0.999999999999) whole += std::copysign(1.0, value);
  return SaturateToInt(whole);
}

int32_t TextToInt(std::string_view text) {
  const std::string folded = FoldFullWidth(text);
  size_t i = 0;
  while (i < folded.size() && IsSpace(folded[i])) ++i;
  bool negative = false;
  if (i < folded.size() && (folded[i] == '+' || folded[i] == '-')) {
    negative = folded[i] == '-';
    ++i;
  }
  uint32_t value = 0;  // wraps modulo 2^32 on overflow, by design
  for (; i < folded.size() && folded[i] >= '0' && folded[i] <= '9'; ++i) {
    value = value * 10u + static_cast<uint32_t>(folded[i] - '0');
  }
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

Text TextRight(std::string_view text, int32_t n) {
  if (n <= 0) return {};
  const size_t count = std::min(text.size(), static_cast<size_t>(n));
  return Text(text.substr(text.size() - count));
}

TextList SplitText(std::string_view text, std::string_view delimiter) {
  return Split(text, delimiter, std::nullopt);
}

TextList SplitText(std::string_view text, std::string_view delimiter,
                   int32_t limit) {
  return Split(text, delimiter, static_cast<size_t>(std::max(limit, 0)));
}

Bytes TextToBytes(std::string_view text) { return Bytes(text); }

Text BytesToText(std::string_view bytes) {
  return Text(bytes.substr(0, bytes.find('\0')));
}

Text TimeText(int32_t ms) {
  const double t = ms;
  const int32_t seconds = IntegerPart(t / 1000.0);
  const int32_t hundredths = IntegerPart((t - seconds * 1000.0) / 10.0);
  Text text = IntToText(seconds) + ".";
  if (hundredths < 10) text += "0";
  return text + IntToText(hundredths);
}

}  // namespace velquist
