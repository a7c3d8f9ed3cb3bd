// Makes every write past a file size fail, as a full disk would, for the
// lifetime of the object. Works for root too, unlike file permissions.
#pragma once

#ifdef _WIN32
#include <gtest/gtest.h>

// Windows has no such limit: a test that needs a full disk is skipped there.
#define VELQUIST_NEEDS_FILE_SIZE_LIMIT() \
  GTEST_SKIP() << "no per-process file size limit on Windows"

namespace velquist::testing {
class FileSizeLimit {
 public:
  explicit FileSizeLimit(unsigned long long) {}
};
}  // namespace velquist::testing
#else
#include <sys/resource.h>

#include <csignal>

#define VELQUIST_NEEDS_FILE_SIZE_LIMIT() static_cast<void>(0)

namespace velquist::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*old_handler_)(int) = nullptr;
};

}  // namespace velquist::testing
#endif
