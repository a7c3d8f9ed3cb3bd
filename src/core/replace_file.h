// Writing a user's file so that a failure never costs the old content.
#pragma once

#include <string>

#include "core/text.h"

namespace velquist {

// Writes `data` as the whole new content of the file at `path` (UTF-8 native
// path): the bytes go to a temporary file beside it, which replaces the old
// file only once every byte is written and flushed to disk. On failure the old
// file (if any) stays as it was and no temporary file is left behind.
bool ReplaceFile(const std::string& path, const Bytes& data);

}  // namespace velquist
