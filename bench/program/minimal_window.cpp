// The yardstick for start-up time and memory: a Qt Widgets program that
// shows one empty window and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.setWindowTitle("minimal window");
  w.resize(848, 540);
  w.show();
  return app.exec();
}
