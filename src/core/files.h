// Whole-file access by native path names. On POSIX a native path is the
// bytes the file system keeps (UTF-8 on a usual Linux system, but any bytes
// work). On Windows it is the UTF-16 path written as UTF-8: typed names are
// converted from GBK to UTF-8 and the file dialog returns UTF-8 too.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/text.h"

namespace velquist {

// Size caps, far above real use: a larger file is treated as unreadable, so
// that a planted or damaged file can never exhaust memory.
constexpr uint64_t kSettingsFileMax = 1u << 20;  // OP.ini
constexpr uint64_t kCaseFileMax = 16u << 20;     // a picture or hint file
constexpr uint64_t kScoreFileMax = 256u << 20;   // a history file

std::string NativeSeparator();
// Paths: the program directory joined with a relative name whose parts are
// separated by '/', converted to the platform's separator.
std::string JoinPath(const std::string& dir, const std::string& relative);
// The file system's path for a native path name.
std::filesystem::path NativePath(const std::string& native);
// The native path name of a file system path (the reverse of NativePath).
std::string NativeString(const std::filesystem::path& path);
// A regular file (not a directory) exists at the path.
bool FileExists(const std::string& path);
// A regular file on a disk opened for reading (not a folder, pipe or
// device), shared every way: others may still write, rename or delete it.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::string& path);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  bool is_open() const;
  // The size when it was opened.
  uint64_t size() const { return size_; }
  // Up to `n` bytes from `offset`: how many were read (0 at the end of the
  // file, and at most 1 GiB in one call), or -1 on a read error.
  int64_t ReadAt(uint64_t offset, char* out, size_t n);

 private:
#ifdef _WIN32
  void* handle_ = nullptr;
#else
  int fd_ = -1;
#endif
  uint64_t size_ = 0;
};

// The whole file; false (and empty data) when it cannot be read or is larger
// than `max_size` bytes. The size is checked before any byte is read.
bool ReadWholeFile(const std::string& path, Bytes& data, uint64_t max_size);
// The directory that holds the running executable, as native bytes, without
// a trailing separator; empty when it cannot be found.
std::string ExecutableDir();

}  // namespace velquist
