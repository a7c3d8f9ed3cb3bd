// What a picture box shows: bytes it was given, or a file it names, whose
// bytes are read each time they are wanted. A box keeps only its picture
// scaled to its own size, so a named file never stays in memory.
#pragma once

#include <string>

#include "core/text.h"

namespace velquist {

class PictureSource {
 public:
  void SetBytes(const Bytes& bytes);
  void SetFile(const std::string& path);
  // The bytes given, or the file's (none when it cannot be read).
  Bytes Read() const;
  bool empty() const { return bytes_.empty() && path_.empty(); }
  // The file named, empty when bytes were given.
  const std::string& file() const { return path_; }

 private:
  Bytes bytes_;
  std::string path_;
};

}  // namespace velquist
