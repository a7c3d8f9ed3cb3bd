#include "core/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "core/files.h"

namespace velquist {

namespace fs = std::filesystem;

namespace {

// Temporary names start with a dot (hidden) and never end in ".txt", so the
// load window cannot list one.
constexpr std::string_view kTempPrefix = ".velquist-";
constexpr std::string_view kTempSuffix = ".tmp";

std::string DirOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The write bits that apply to this process, read from the mode the way an
// ordinary user's rights would apply them: a file made read-only stays so
// even for an administrator.
bool ModeAllowsWrite(const struct stat& st) {
  if (st.st_uid == ::geteuid()) return (st.st_mode & S_IWUSR) != 0;
  if (st.st_gid == ::getegid()) return (st.st_mode & S_IWGRP) != 0;
  // Root owns nothing here but may write anything: hold it to the owner's
  // bits, which is what the file's owner decided.
  if (::geteuid() == 0) return (st.st_mode & S_IWUSR) != 0;
  return (st.st_mode & S_IWOTH) != 0;
}

bool WriteAll(int fd, const char* p, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

void SyncDirectory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string TemporaryPath(const std::string& dir, const std::string& name) {
  static std::atomic<unsigned> counter{0};
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return dir + "/" + std::string(kTempPrefix) + std::to_string(::getpid()) +
         "-" + std::to_string(static_cast<unsigned long long>(now)) + "-" +
         std::to_string(counter++) + "-" + name + std::string(kTempSuffix);
}

}  // namespace

bool IsTemporaryFileName(const std::string& name) {
  return name.size() > kTempPrefix.size() + kTempSuffix.size() &&
         name.compare(0, kTempPrefix.size(), kTempPrefix) == 0 &&
         name.compare(name.size() - kTempSuffix.size(), kTempSuffix.size(),
                      kTempSuffix) == 0;
}

void RemoveLeftoverTemporaryFiles(const std::string& dir) {
  std::error_code ec;
  for (fs::directory_iterator it(NativePath(dir), ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code type_ec;
    if (IsTemporaryFileName(it->path().filename().string()) &&
        it->symlink_status(type_ec).type() == fs::file_type::regular)
      fs::remove(it->path(), type_ec);
  }
}

bool ReplaceFile(const std::string& path, const Bytes& data) {
  const std::string dir = DirOf(path);
  mode_t mode;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return false;
    // A link is replaced by a file of the usual mode; a file keeps its own.
    if (S_ISREG(st.st_mode)) {
      if (!ModeAllowsWrite(st)) return false;
      mode = st.st_mode & 07777;
    } else {
      const mode_t mask = ::umask(0);
      ::umask(mask);
      mode = 0666 & ~mask;
    }
  } else if (errno == ENOENT) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  } else {
    return false;
  }

  const std::string temp = TemporaryPath(dir, NameOf(path));
  const int fd = ::open(
      temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // Every byte written (a full disk shows as a short write here) and on the
  // disk before the rename, or the old file stays.
  bool ok = WriteAll(fd, data.data(), data.size()) && ::fchmod(fd, mode) == 0 &&
            ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncDirectory(dir);
  return true;
}

}  // namespace velquist
