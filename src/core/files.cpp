#include "core/files.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>

#include "core/wide.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <filesystem>

namespace velquist {

namespace fs = std::filesystem;

#ifdef _WIN32

fs::path NativePath(const std::string& native) {
  // Converted here rather than by fs::path: its own char conversion is the
  // ANSI code page with one compiler's library and the C locale with
  // another's, so the same name could reach two different files.
  return fs::path(Utf8ToWide(native));
}

std::string NativeString(const fs::path& path) {
  return WideToUtf8(path.native());
}

#else

fs::path NativePath(const std::string& native) {
  // fs::path keeps a char string's bytes as they are on POSIX, so a
  // directory name that is not UTF-8 still names the same directory.
  return fs::path(native);
}

std::string NativeString(const fs::path& path) { return path.native(); }

#endif

std::string NativeSeparator() {
  return std::string(1, static_cast<char>(fs::path::preferred_separator));
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(NativePath(path), ec);
}

#ifndef _WIN32

ReadOnlyFile::ReadOnlyFile(const std::string& path) {
  // Not blocking: a fifo would otherwise hold the open until a writer came.
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) return;
  struct stat st {};
  // Only a regular file: a folder opens but cannot be read, and a fifo or a
  // device would never end.
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  size_ = static_cast<uint64_t>(st.st_size);
}

ReadOnlyFile::~ReadOnlyFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool ReadOnlyFile::is_open() const { return fd_ >= 0; }

int64_t ReadOnlyFile::ReadAt(uint64_t offset, char* out, size_t n) {
  for (;;) {
    const ssize_t got = ::pread(fd_, out, n, static_cast<off_t>(offset));
    if (got >= 0) return got;
    if (errno != EINTR) return -1;
  }
}

std::string ExecutableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::string();
  return exe.parent_path().native();
}

#else

ReadOnlyFile::ReadOnlyFile(const std::string& path) {
  // Shared every way: a reader must not stop another program (or another
  // copy of this one) from writing, renaming or deleting the file.
  HANDLE file =
      ::CreateFileW(NativePath(path).c_str(), GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  // Only a regular file on a disk: a folder does not open here, and a pipe
  // or a device would never end.
  LARGE_INTEGER size{};
  if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileSizeEx(file, &size) ||
      size.QuadPart < 0) {
    ::CloseHandle(file);
    return;
  }
  handle_ = file;
  size_ = static_cast<uint64_t>(size.QuadPart);
}

ReadOnlyFile::~ReadOnlyFile() {
  if (handle_) ::CloseHandle(static_cast<HANDLE>(handle_));
}

bool ReadOnlyFile::is_open() const { return handle_ != nullptr; }

int64_t ReadOnlyFile::ReadAt(uint64_t offset, char* out, size_t n) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  const DWORD chunk = static_cast<DWORD>(std::min<size_t>(n, size_t{1} << 30));
  DWORD got = 0;
  if (::ReadFile(static_cast<HANDLE>(handle_), out, chunk, &got, &at))
    return got;
  return ::GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

std::string ExecutableDir() {
  std::wstring exe(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, exe.data(),
                                         static_cast<DWORD>(exe.size()));
    if (n == 0) return std::string();
    if (n < exe.size()) {
      exe.resize(n);
      break;
    }
    if (exe.size() >= 32768) return std::string();  // longer than any path
    exe.resize(exe.size() * 2);
  }
  return NativeString(fs::path(exe).parent_path());
}

#endif

bool ReadWholeFile(const std::string& path, Bytes& data, uint64_t max_size) {
  data.clear();
  ReadOnlyFile file(path);
  if (!file.is_open() || file.size() > max_size) return false;
  data.resize(static_cast<size_t>(file.size()));
  size_t got = 0;
  while (got < data.size()) {
    const int64_t n = file.ReadAt(got, data.data() + got, data.size() - got);
    if (n < 0) {
      data.clear();
      return false;
    }
    if (n == 0) break;  // the file shrank meanwhile
    got += static_cast<size_t>(n);
  }
  data.resize(got);
  return true;
}

std::string JoinPath(const std::string& dir, const std::string& relative) {
  std::string out = dir;
  const std::string sep = NativeSeparator();
  out += sep;
  for (char ch : relative) {
    if (ch == '/')
      out += sep;
    else
      out += ch;
  }
  return out;
}

}  // namespace velquist
