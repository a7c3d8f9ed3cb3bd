// The floor for start-up time and memory: what any Qt Widgets program with a
// Chinese interface pays. One 848 x 540 window with a menu bar and one
// Chinese label, in a CJK font found the way the program finds its own.
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QFont font = QApplication::font();
  for (const QString& family : QFontDatabase::families())
    if (family.compare("WenQuanYi Micro Hei", Qt::CaseInsensitive) == 0)
      font.setFamily(family);
  font.setPixelSize(11);
  QApplication::setFont(font);
  QWidget window;
  window.setWindowTitle("floor window");
  auto* menu = new QMenuBar(&window);
  menu->addMenu(QString::fromUtf8("文件"));
  const int top = menu->sizeHint().height();
  menu->setGeometry(0, 0, 848, top);
  auto* label =
      new QLabel(QString::fromUtf8("请输入计时前倒数多少秒："), &window);
  label->setGeometry(8, top + 8, 192, 24);
  window.setFixedSize(848, 540 + top);
  window.show();
  return app.exec();
}
