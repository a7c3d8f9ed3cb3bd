#include "core/single_instance.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <cstdint>
#include <cstdio>

#include "core/files.h"

namespace velquist {

const char kLockFileName[] = ".velquist.lock";

#ifndef _WIN32

DataDirLock::DataDirLock(const std::string& data_dir) {
  const std::string path = JoinPath(data_dir, kLockFileName);
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // A folder we may read but not write: the lock of a program that made the
  // file before still counts; flock needs no write access.
  if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd_ < 0) return;
  int rc;
  do {
    rc = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    state_ = State::kHeld;
    return;
  }
  // Some network file systems have no locks at all: run, as before.
  state_ = errno == EWOULDBLOCK ? State::kHeldByOther : State::kUnavailable;
  ::close(fd_);
  fd_ = -1;
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
}

#else

namespace {

// Shared read, write and delete: a second program opens the file and finds
// the byte locked, and the holder can still delete the file as it ends.
constexpr DWORD kShareAll =
    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE OpenLockFile(const std::wstring& path) {
  // FILE_ATTRIBUTE_HIDDEN keeps it out of sight.
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                           kShareAll, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (h == INVALID_HANDLE_VALUE)
    h = ::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  return h;
}

}  // namespace

DataDirLock::DataDirLock(const std::string& data_dir) {
  const std::wstring path =
      NativePath(JoinPath(data_dir, kLockFileName)).native();
  HANDLE h = OpenLockFile(path);
  // A program that is just ending deletes the file: until its handle is
  // closed, a moment later, the file refuses to be opened.
  for (int tries = 0; h == INVALID_HANDLE_VALUE &&
                      ::GetLastError() == ERROR_ACCESS_DENIED && tries < 10;
       ++tries) {
    ::Sleep(5);
    h = OpenLockFile(path);
  }
  if (h == INVALID_HANDLE_VALUE) return;
  OVERLAPPED at{};
  if (::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1,
                   0, &at)) {
    handle_ = h;
    state_ = State::kHeld;
    return;
  }
  state_ = ::GetLastError() == ERROR_LOCK_VIOLATION ? State::kHeldByOther
                                                    : State::kUnavailable;
  ::CloseHandle(h);
}

DataDirLock::~DataDirLock() {
  if (!handle_) return;
  // The file goes with the program, as Explorer shows dot-files: marked for
  // deletion while the lock is still ours, so no other copy's lock file is
  // ever deleted. Closing the handle releases the lock and deletes it; a
  // crash leaves the file, and its lock goes with the process.
  FILE_DISPOSITION_INFO dispose{};
  dispose.DeleteFile = TRUE;
  ::SetFileInformationByHandle(static_cast<HANDLE>(handle_),
                               FileDispositionInfo, &dispose, sizeof dispose);
  ::CloseHandle(static_cast<HANDLE>(handle_));
}

#endif

std::string InstanceKey(const std::string& data_dir) {
  // FNV-1a over the folder's bytes: short enough for any socket name.
  uint64_t h = 1469598103934665603ull;
  for (unsigned char ch : data_dir) {
    h ^= ch;
    h *= 1099511628211ull;
  }
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "velquist-%016llx",
                static_cast<unsigned long long>(h));
#ifndef _WIN32
  // Per user: another user's program on a shared folder is not ours to call.
  return std::string(buffer) + "-" + std::to_string(::getuid());
#else
  return buffer;
#endif
}

}  // namespace velquist
