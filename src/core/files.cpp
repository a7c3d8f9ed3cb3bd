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

bool ReadWholeFile(const std::string& path, Bytes& data, uint64_t max_size) {
  data.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  // Only a regular file: a folder opens but cannot be read, and a fifo or a
  // device would never end.
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
            static_cast<uint64_t>(st.st_size) <= max_size;
  if (ok) {
    data.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < data.size()) {
      const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        ok = false;
        break;
      }
      if (n == 0) break;  // the file shrank meanwhile
      got += static_cast<size_t>(n);
    }
    data.resize(got);
  }
  ::close(fd);
  if (!ok) data.clear();
  return ok;
}

std::string ExecutableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::string();
  return exe.parent_path().native();
}

#else

bool ReadWholeFile(const std::string& path, Bytes& data, uint64_t max_size) {
  data.clear();
  // Shared every way: a reader must not stop another program (or another
  // copy of this one) from writing, renaming or deleting the file.
  const HANDLE file =
      ::CreateFileW(NativePath(path).c_str(), GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // Only a regular file on a disk: a folder does not open here, and a pipe
  // or a device would never end.
  LARGE_INTEGER size{};
  bool ok = ::GetFileType(file) == FILE_TYPE_DISK &&
            ::GetFileSizeEx(file, &size) && size.QuadPart >= 0 &&
            static_cast<uint64_t>(size.QuadPart) <= max_size;
  if (ok) {
    data.resize(static_cast<size_t>(size.QuadPart));
    size_t got = 0;
    while (got < data.size()) {
      const DWORD chunk = static_cast<DWORD>(
          std::min<size_t>(data.size() - got, size_t{1} << 30));
      DWORD n = 0;
      if (!::ReadFile(file, data.data() + got, chunk, &n, nullptr)) {
        ok = false;
        break;
      }
      if (n == 0) break;  // the file shrank meanwhile
      got += n;
    }
    data.resize(got);
  }
  ::CloseHandle(file);
  if (!ok) data.clear();
  return ok;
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
