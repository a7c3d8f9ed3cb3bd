// velquist-icons <directory>: writes the program's icon for the desktop's
// icon theme, <directory>/<n>x<n>/apps/velquist.png for each size a theme
// looks up. Run by the build; the window draws the same face itself.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "toolkit/qt/app_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velquist-icons <hicolor directory>\n");
    return 2;
  }
  // Painting into an image needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString root = QString::fromLocal8Bit(argv[1]);
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
    if (!QDir().mkpath(dir) ||
        !velquist::AppIconImage(size).save(dir + "/velquist.png", "PNG")) {
      std::fprintf(stderr, "velquist-icons: cannot write %s/velquist.png\n",
                   qPrintable(dir));
      return 1;
    }
  }
  return 0;
}
