#include "core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace velquist {

namespace fs = std::filesystem;

fs::path NativePath(const std::string& native) {
  // fs::path keeps a char string's bytes as they are on POSIX, so a
  // directory name that is not UTF-8 still names the same directory.
  return fs::path(native);
}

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
  if (!FileExists(path)) return false;
  std::error_code ec;
  const uintmax_t size = fs::file_size(NativePath(path), ec);
  if (ec || size > max_size) return false;
  std::ifstream in(NativePath(path), std::ios::binary);
  if (!in) return false;
  data.resize(static_cast<size_t>(size));
  in.read(data.data(), static_cast<std::streamsize>(size));
  data.resize(static_cast<size_t>(in.gcount()));
  return !in.bad();
}

std::string ExecutableDir() { return std::string(); }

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
