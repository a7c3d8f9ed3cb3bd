// UTF-8 read the one way everywhere: what counts as valid, and what an
// invalid byte becomes. The GBK conversions of every platform build on it,
// so a malformed text gives the same bytes on Linux and on Windows.
#pragma once

#include <string>
#include <string_view>

namespace velquist {

constexpr char32_t kReplacementChar = 0xFFFD;

// Well-formed UTF-8: no overlong form, no surrogate, nothing above U+10FFFF,
// no cut-off sequence.
bool IsUtf8(std::string_view bytes);

// Calls `out(code_point)` for each character; every byte that does not start
// a well-formed sequence gives one U+FFFD and reading goes on at the next
// byte (so a cut-off three-byte sequence gives two).
template <typename Out>
void DecodeUtf8(std::string_view bytes, Out out);

void AppendUtf8(std::string& out, char32_t c);
void AppendUtf16(std::u16string& out, char32_t c);

// Format and invisible characters (zero-width spaces, joiners, variation
// selectors, the byte order mark …), which have no place in a GBK text and
// are dropped when one is made.
bool IsDefaultIgnorable(char32_t c);

// ---------------------------------------------------------------------------

namespace unicode_detail {
// The length of the well-formed sequence at the start of `s` and its code
// point; 0 when the first byte starts none.
size_t SequenceAt(std::string_view s, char32_t& c);
}  // namespace unicode_detail

template <typename Out>
void DecodeUtf8(std::string_view bytes, Out out) {
  while (!bytes.empty()) {
    char32_t c;
    size_t n = unicode_detail::SequenceAt(bytes, c);
    if (n == 0) {
      c = kReplacementChar;
      n = 1;
    }
    out(c);
    bytes.remove_prefix(n);
  }
}

}  // namespace velquist
