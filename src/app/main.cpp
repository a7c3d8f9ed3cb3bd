// Velquist: a practice timer for the last layer of the 3x3 cube.
#include <QApplication>
#include <QDir>

#include "app/startup.h"
#include "toolkit/qt/app_icon.h"
#include "toolkit/qt/qt_toolkit.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  app.setWindowIcon(velquist::AppIcon());
  // Ties the window to the installed desktop entry and its themed icon.
  QGuiApplication::setDesktopFileName("velquist");
  velquist::QtToolkit toolkit;
  const QByteArray dir =
      QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toUtf8();
  return velquist::ProgramEntry(toolkit, dir.toStdString());
}
