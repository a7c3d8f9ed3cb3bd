// Writing a user's file so that a failure never costs the old content.
#pragma once

#include <string>

#include "core/text.h"

namespace velquist {

// Writes `data` as the whole new content of the file at `path` (native path):
// the bytes go to a temporary file beside it, which is flushed to disk and
// then renamed over the directory entry, so a crash or a power cut leaves
// either the old or the new file whole. The entry itself is replaced: a
// symbolic link there becomes the new regular file, its target is never
// written. A file that its owner made read-only is not replaced, even by a
// user whose rights would allow it. On failure the old file stays as it was
// and no temporary file is left behind.
bool ReplaceFile(const std::string& path, const Bytes& data);

// Whether a directory entry name is one of our temporary files.
bool IsTemporaryFileName(const std::string& name);
// Removes the temporary files that an interrupted write left in `dir`.
void RemoveLeftoverTemporaryFiles(const std::string& dir);

}  // namespace velquist
