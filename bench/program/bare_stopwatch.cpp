// The yardstick for the stopwatch's CPU share: a plain QLabel of the time
// display's size whose text changes every 10 ms, nothing else.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label;
  label.setWindowTitle("bare stopwatch");
  label.resize(288, 80);
  label.show();
  int hundredths = 0;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++hundredths;
    label.setText(QString("%1.%2")
                      .arg(hundredths / 100)
                      .arg(hundredths % 100, 2, 10, QChar('0')));
  });
  timer.start(10);
  return app.exec();
}
