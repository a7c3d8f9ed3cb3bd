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

DataDirLock::DataDirLock(const std::string& data_dir) {
  const std::wstring path =
      NativePath(JoinPath(data_dir, kLockFileName)).native();
  // Shared read and write, so that a second program can open the file and
  // find the byte locked; FILE_ATTRIBUTE_HIDDEN keeps it out of sight.
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (h == INVALID_HANDLE_VALUE)
    h = ::CreateFileW(path.c_str(), GENERIC_READ,
                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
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
  // Closing the handle releases the lock; so does the end of the process.
  if (handle_) ::CloseHandle(static_cast<HANDLE>(handle_));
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
