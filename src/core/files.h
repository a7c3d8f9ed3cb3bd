// Whole-file access by UTF-8 path names.
#pragma once

#include <string>

#include "core/text.h"

namespace velquist {

std::string NativeSeparator();
// A regular file (not a directory) exists at the path.
bool FileExists(const std::string& path);
// The whole file; false (and empty data) when it cannot be read.
bool ReadWholeFile(const std::string& path, Bytes& data);

}  // namespace velquist
