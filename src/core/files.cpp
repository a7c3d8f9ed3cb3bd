#include "core/files.h"

#include <filesystem>
#include <fstream>

namespace velquist {

namespace fs = std::filesystem;

fs::path NativePath(const std::string& utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string NativeSeparator() {
  return std::string(1, static_cast<char>(fs::path::preferred_separator));
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(NativePath(path), ec);
}

bool ReadWholeFile(const std::string& path, Bytes& data) {
  data.clear();
  if (!FileExists(path)) return false;  // a folder opens but cannot be read
  std::ifstream in(NativePath(path), std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  data.resize(static_cast<size_t>(size));
  in.seekg(0);
  in.read(data.data(), size);
  data.resize(static_cast<size_t>(in.gcount()));
  return !in.bad();
}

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
