// Save names and file reading: whatever is typed, a saved file is a direct
// child of the data directory, and a read never takes more than its cap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/files.h"
#include "core/replace_file.h"
#include "core/text.h"
#include "fixture.h"
#include "program/program.h"
#include "storage/save_load_windows.h"

using namespace velquist;

namespace {

const velquist::testing::TempDir& Dir() {
  static const velquist::testing::TempDir dir;
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  namespace fs = std::filesystem;

  // The name rule: empty (refused) or one plain name without separators.
  const std::string native = NativeHistoryName(HistoryFileName(bytes));
  if (!native.empty()) {
    if (native.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
      std::abort();
    if (native == "." || native == "..") std::abort();
    const fs::path full = NativePath(JoinPath(Dir().str(), native));
    if (full.parent_path() != Dir().path()) std::abort();
    if (IsTemporaryFileName(native)) std::abort();
  }

  // Reading with a cap taken from the input: all of a file within it, none
  // of a larger one.
  const std::string file = (Dir().path() / "read").string();
  if (!ReplaceFile(file, bytes)) std::abort();
  const uint64_t cap = bytes.empty() ? 0 : static_cast<uint8_t>(bytes[0]) * 8;
  Bytes read = "stale";
  const bool ok = ReadWholeFile(file, read, cap);
  if (ok != (bytes.size() <= cap)) std::abort();
  if (ok ? read != bytes : !read.empty()) std::abort();
  return 0;
}
