// What the window looks like where it went wrong before: measured on the
// pixels the widgets paint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "app/startup.h"
#include "program/program.h"
#include "qt_fixture.h"
#include "toolkit/qt/qt_toolkit.h"
#include "ui/control_names.h"

namespace velquist {
namespace {

using QtLookTest = testing::QtProgramTest;

// Rows of `image` that hold a pixel for which `ink` holds.
template <typename Ink>
std::pair<int, int> InkRows(const QImage& image, Ink ink) {
  int first = -1, last = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (ink(image.pixelColor(x, y))) {
        if (first < 0) first = y;
        last = y;
        break;
      }
  return {first, last};
}

// The digits of the time display sit in the middle of their label, clear of
// the button row below it.
TEST_F(QtLookTest, TimeDigitsAreCentredInTheirLabel) {
  QWidget* time = W(names::kTimeLabel);
  const QImage image = time->grab().toImage();
  const auto [top, bottom] = InkRows(image, [](QColor c) {
    return c.blue() > 150 && c.red() < 100 && c.green() < 100;
  });
  ASSERT_GE(top, 0);
  const double centre = (top + bottom + 1) / 2.0;
  EXPECT_NEAR(centre, time->height() / 2.0, 1.0) << top << ".." << bottom;
  EXPECT_GE(time->height() - 1 - bottom, 3);
}

// The set group's frame line runs through its caption, above the first
// radio button, not under the button: no row beside the button is a line.
TEST_F(QtLookTest, FirstRadioButtonIsClearOfTheGroupFrame) {
  QWidget* group = W(names::kSetGroup);
  const QRect oll = W(names::kRadioOll)->geometry();
  const QImage image = group->grab().toImage();
  for (int y = oll.top() - 2; y <= oll.bottom(); ++y) {
    int marked = 0;
    for (int x = oll.right() + 1; x < image.width() - 2; ++x)
      marked += image.pixelColor(x, y).lightness() < 235;
    EXPECT_LT(marked, image.width() - 3 - oll.right()) << "a line at row " << y;
  }
}

// Eighty missing files make a long message; the box stays on the screen
// with its whole text.
TEST_F(QtLookTest, LongMessageFitsOnTheScreen) {
  Text text = Gbk("以下文件不存在，程序无法继续运行！");
  for (int i = 1; i <= 80; ++i)
    text += "\r\n/some/place/velquist/OLL/" + std::to_string(i) + ".bmp";
  QRect frame;
  QString shown;
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    frame = box->frameGeometry();
    shown = box->text();
    box->done(0);
  });
  tk_.MessageBox(text, MessageKind::kError, Gbk("严重问题"));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_FALSE(frame.isNull());
  EXPECT_LE(frame.height(), screen.height());
  EXPECT_TRUE(shown.endsWith("/OLL/80.bmp"));
}

}  // namespace
}  // namespace velquist
