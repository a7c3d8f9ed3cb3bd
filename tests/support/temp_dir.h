// Files for tests: a temporary folder removed at the end of the test, and
// whole files written and read. Standard library only, so that any layer's
// tests can use it.
#pragma once

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace velquist::testing {

// Writes bytes to a file, creating its folder.
inline void WriteFile(const std::filesystem::path& path,
                      const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A temporary folder removed at the end of the test.
class TempDir {
 public:
  TempDir() {
    static int counter = 0;
    // The clock too: under Wine process ids start over in every fresh
    // prefix, and a folder a crashed run left must not be taken over.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    path_ = std::filesystem::temp_directory_path() /
            ("velquist-test-" + std::to_string(::getpid()) + "-" +
             std::to_string(now.count() % 1000000007) + "-" +
             std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
#ifdef _WIN32
    // Windows will not delete a read-only file; tests make some.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator();
         it.increment(ec)) {
      std::error_code ignored;
      std::filesystem::permissions(it->path(),
                                   std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::add, ignored);
    }
    ec.clear();
#endif
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace velquist::testing
