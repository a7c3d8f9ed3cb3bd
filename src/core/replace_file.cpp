#include "core/replace_file.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// <windows.h> names its own ReplaceFile as a macro; ours is meant here.
#undef ReplaceFile

#include <algorithm>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

}  // namespace

bool IsTemporaryFileName(const std::string& name) {
  return name.size() > kTempPrefix.size() + kTempSuffix.size() &&
         name.compare(0, kTempPrefix.size(), kTempPrefix) == 0 &&
         name.compare(name.size() - kTempSuffix.size(), kTempSuffix.size(),
                      kTempSuffix) == 0;
}

#ifndef _WIN32

namespace {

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
  // The name is not repeated in it: any name that fits the file system
  // must leave room for its temporary file.
  static_cast<void>(name);
  return dir + "/" + std::string(kTempPrefix) + std::to_string(::getpid()) +
         "-" + std::to_string(static_cast<unsigned long long>(now)) + "-" +
         std::to_string(counter++) + std::string(kTempSuffix);
}

}  // namespace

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

#else  // _WIN32

namespace {

// Both separators: JoinPath gives "\", the file dialog gives "/".
size_t LastSeparator(const std::string& path) {
  return path.find_last_of("\\/");
}

std::string DirOf(const std::string& path) {
  const size_t slash = LastSeparator(path);
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = LastSeparator(path);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Attributes the new file takes over from the old one, as the mode is kept
// on POSIX. Read-only never: such a file is not replaced.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool WriteAll(HANDLE file, const char* p, size_t size) {
  while (size > 0) {
    const DWORD chunk =
        static_cast<DWORD>(std::min<size_t>(size, size_t{1} << 30));
    DWORD written = 0;
    if (!::WriteFile(file, p, chunk, &written, nullptr) || written == 0)
      return false;
    p += written;
    size -= written;
  }
  return true;
}

std::string TemporaryPath(const std::string& dir, const std::string& name) {
  static std::atomic<unsigned> counter{0};
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  static_cast<void>(name);  // as on POSIX: short whatever the name
  return dir + "\\" + std::string(kTempPrefix) +
         std::to_string(::GetCurrentProcessId()) + "-" +
         std::to_string(static_cast<unsigned long long>(now)) + "-" +
         std::to_string(counter++) + std::string(kTempSuffix);
}

}  // namespace

void RemoveLeftoverTemporaryFiles(const std::string& dir) {
  const std::wstring wide_dir = NativePath(dir).native();
  WIN32_FIND_DATAW found;
  const HANDLE search =
      ::FindFirstFileW((wide_dir + L"\\.velquist-*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    // Regular files only: no folder, no link (a reparse point), no device.
    // The pattern also matches short 8.3 names, so the long name is checked.
    constexpr DWORD kNotAFile = FILE_ATTRIBUTE_DIRECTORY |
                                FILE_ATTRIBUTE_REPARSE_POINT |
                                FILE_ATTRIBUTE_DEVICE;
    if ((found.dwFileAttributes & kNotAFile) == 0 &&
        IsTemporaryFileName(NativeString(fs::path(found.cFileName))))
      ::DeleteFileW((wide_dir + L"\\" + found.cFileName).c_str());
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

bool ReplaceFile(const std::string& path, const Bytes& data) {
  const std::wstring target = NativePath(path).native();
  // Not followed: a link reports its own attributes.
  const DWORD old = ::GetFileAttributesW(target.c_str());
  DWORD attributes = FILE_ATTRIBUTE_NORMAL;
  if (old != INVALID_FILE_ATTRIBUTES) {
    // A folder, or a link to one: a file cannot be renamed over either.
    if (old & FILE_ATTRIBUTE_DIRECTORY) return false;
    // A link is replaced by a plain file; a file keeps its attributes and is
    // not replaced when its owner made it read-only (MoveFileEx would refuse
    // it too, but the temporary file would be written first).
    if (!(old & FILE_ATTRIBUTE_REPARSE_POINT)) {
      if (old & FILE_ATTRIBUTE_READONLY) return false;
      if (old & kKeptAttributes) attributes = old & kKeptAttributes;
    }
  } else if (::GetLastError() != ERROR_FILE_NOT_FOUND) {
    return false;
  }

  const std::wstring temp =
      NativePath(TemporaryPath(DirOf(path), NameOf(path))).native();
  // CREATE_NEW never opens what is there; with FILE_FLAG_OPEN_REPARSE_POINT
  // a link planted at the name is not followed either.
  const HANDLE file =
      ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    attributes | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // Every byte written (a full disk shows as a failed write here) and on the
  // disk before the rename, or the old file stays.
  bool ok =
      WriteAll(file, data.data(), data.size()) && ::FlushFileBuffers(file);
  if (!::CloseHandle(file)) ok = false;
  // The entry is replaced, a link there included (never its target);
  // MOVEFILE_WRITE_THROUGH returns once the rename is on the disk.
  if (ok)
    ok = ::MoveFileExW(temp.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) ::DeleteFileW(temp.c_str());
  return ok;
}

#endif  // _WIN32

}  // namespace velquist
