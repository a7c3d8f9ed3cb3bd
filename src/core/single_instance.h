// One running program per data folder: two copies on one folder would each
// rewrite the recovery copy with their own score book, and one of them would
// silently lose the other's times.
#pragma once

#include <string>

namespace velquist {

// An advisory lock on a file in the data folder, held for the life of the
// object. The system drops it when the process ends in any way, a crash or
// kill -9 included, so a stale lock never keeps the next start out.
class DataDirLock {
 public:
  enum class State {
    kHeld,         // this process holds the folder
    kHeldByOther,  // another running program holds it
    kUnavailable,  // no lock file can be made here (nothing can be written)
  };

  explicit DataDirLock(const std::string& data_dir);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  State state() const { return state_; }

 private:
  State state_ = State::kUnavailable;
#ifdef _WIN32
  void* handle_ = nullptr;
#else
  int fd_ = -1;
#endif
};

// The lock file's name in the data folder (hidden; never listed as a score
// file).
extern const char kLockFileName[];

// A short name that stands for the data folder, the same in every process of
// this user: it names the channel through which a second start asks the
// running program to come to the front.
std::string InstanceKey(const std::string& data_dir);

}  // namespace velquist
