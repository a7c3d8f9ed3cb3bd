// The user's folders on Linux, as Qt Core reads them from the XDG settings.
#include <QDir>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>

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
  // The XDG rules: a relative XDG_DATA_HOME is invalid and ignored, and so is
  // one that names something other than a folder.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::error_code ec;
  if (absolute(xdg) && (!std::filesystem::exists(xdg, ec) ||
                        std::filesystem::is_directory(xdg, ec)))
    return xdg;
  const char* home = std::getenv("HOME");
  if (absolute(home)) return JoinPath(home, ".local/share");
  return std::string();
}

}  // namespace velquist
