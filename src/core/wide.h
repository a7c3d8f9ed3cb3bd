// Windows' UTF-16 at the system calls: native path names (UTF-8 inside the
// program) and GBK texts (what the windows show and what is typed in them).
#pragma once

#ifdef _WIN32

#include <string>
#include <string_view>

#include "core/text.h"

namespace velquist {

// Invalid UTF-8 gives U+FFFD, never a failure.
std::wstring Utf8ToWide(std::string_view utf8);
// A lone surrogate gives U+FFFD.
std::string WideToUtf8(std::wstring_view wide);

// Code page 936 both ways, byte for byte what Gbk() and GbkToUtf8() give.
std::wstring GbkToWide(std::string_view gbk);
Text WideToGbk(std::wstring_view wide);

}  // namespace velquist

#endif  // _WIN32
