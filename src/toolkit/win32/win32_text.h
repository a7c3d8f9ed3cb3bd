// The toolkit's edge between the program's GBK texts and the UTF-16 of the
// wide Windows functions, and between native UTF-8 paths and UTF-16: the
// core's conversions, so that what a window shows is what the program's
// files and tests hold, byte for byte.
#pragma once

#include <string>
#include <string_view>

#include "core/text.h"
#include "core/wide.h"

namespace velquist {

inline std::wstring WideFromUtf8(std::string_view utf8) {
  return Utf8ToWide(utf8);
}
inline std::string Utf8FromWide(std::wstring_view wide) {
  return WideToUtf8(wide);
}
inline std::wstring WideFromGbk(const Text& gbk) { return GbkToWide(gbk); }
inline Text GbkFromWide(std::wstring_view wide) { return WideToGbk(wide); }

}  // namespace velquist
