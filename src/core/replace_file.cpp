#include "core/replace_file.h"

#include <QFile>
#include <QSaveFile>

namespace velquist {

bool ReplaceFile(const std::string& path, const Bytes& data) {
  QSaveFile file(QFile::decodeName(
      QByteArray(path.data(), static_cast<qsizetype>(path.size()))));
  // Never fall back to writing the target in place.
  file.setDirectWriteFallback(false);
  // Unbuffered, so that a short write (a full disk) shows in the count here:
  // through the buffer it would only cut the file short without an error.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (file.write(data.data(), static_cast<qint64>(data.size())) !=
      static_cast<qint64>(data.size())) {
    file.cancelWriting();
    return false;  // the temporary file goes with `file`
  }
  return file.commit();
}

}  // namespace velquist
