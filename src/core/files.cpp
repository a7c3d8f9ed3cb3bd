#include "core/files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace velquist {

namespace fs = std::filesystem;

namespace {
fs::path ToPath(const std::string& utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}
}  // namespace

std::string NativeSeparator() {
  return std::string(1, static_cast<char>(fs::path::preferred_separator));
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(ToPath(path), ec);
}

bool ReadWholeFile(const std::string& path, Bytes& data) {
  data.clear();
  std::ifstream in(ToPath(path), std::ios::binary);
  if (!in) return false;
  data.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

}  // namespace velquist
