/*
 * Each setter clears the other source, and Read returns the kept bytes or rereads the named file
 * on every call, capped at kCaseFileMax.
 */
#include "toolkit/picture_source.h"

#include "core/files.h"

namespace velquist {

void PictureSource::SetBytes(const Bytes& bytes) {
  bytes_ = bytes;
  path_.clear();
}

void PictureSource::SetFile(const std::string& path) {
  Bytes().swap(bytes_);  // the memory goes too
  path_ = path;
}

Bytes PictureSource::Read() const {
  if (path_.empty()) return bytes_;
  Bytes data;
  ReadWholeFile(path_, data, kCaseFileMax);
  return data;
}

}  // namespace velquist
