// Whole-file access by UTF-8 path names.
#pragma once

#include <filesystem>
#include <string>

#include "core/text.h"

namespace velquist {

std::string NativeSeparator();
// Paths: the program directory joined with a relative name whose parts are
// separated by '/', converted to the platform's separator.
std::string JoinPath(const std::string& dir, const std::string& relative);
// The file system's path for a UTF-8 path name.
std::filesystem::path NativePath(const std::string& utf8);
// A regular file (not a directory) exists at the path.
bool FileExists(const std::string& path);
// The whole file; false (and empty data) when it cannot be read.
bool ReadWholeFile(const std::string& path, Bytes& data);

}  // namespace velquist
