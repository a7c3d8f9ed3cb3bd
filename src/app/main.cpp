// Velquist: a practice timer for the last layer of the 3x3 cube.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <future>
#include <string>

#include "app/startup.h"
#include "core/files.h"
#include "toolkit/qt/app_icon.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/qt_toolkit.h"

int main(int argc, char** argv) {
  // The menu bar is always the window's own. Said before any menu bar is
  // made, Qt does not first look for a desktop-wide one over D-Bus (which,
  // with no session bus, means starting a helper program: 7 ms).
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // The font configuration is read while Qt connects to the display.
  std::future<void> font_configuration = velquist::ReadFontConfigurationAhead();
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  app.setWindowIcon(velquist::AppIcon());
  // Ties the window to the installed desktop entry and its themed icon.
  QGuiApplication::setDesktopFileName("velquist");
  if (font_configuration.valid()) font_configuration.wait();
  velquist::QtToolkit toolkit;
  // The executable's own path as bytes: a directory name that is not UTF-8
  // (a Windows zip unpacked with GBK names) must still be found.
  std::string dir = velquist::ExecutableDir();
  if (dir.empty()) {
    const QString qt_dir =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
#ifdef _WIN32
    dir = qt_dir.toUtf8().toStdString();  // native paths are UTF-8 there
#else
    dir = QFile::encodeName(qt_dir).toStdString();
#endif
  }
  return velquist::ProgramEntry(toolkit, dir);
}
