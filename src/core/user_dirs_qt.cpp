// The user's folders on Linux, as Qt Core reads them from the XDG settings.
#include <QDir>
#include <QStandardPaths>
#include <cstdlib>

#include "core/files.h"
#include "core/user_dirs.h"

namespace velquist {

std::string DocumentsDir() {
  QString dir =
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (dir.isEmpty() || !QDir(dir).exists()) dir = QDir::homePath();
  return dir.toUtf8().toStdString();
}

std::string UserDataHome() {
  const auto absolute = [](const char* path) { return path && path[0] == '/'; };
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (absolute(xdg)) return xdg;
  const char* home = std::getenv("HOME");
  if (absolute(home)) return JoinPath(home, ".local/share");
  return std::string();
}

}  // namespace velquist
