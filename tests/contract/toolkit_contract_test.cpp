// The toolkit contract suite on the in-memory and the Qt toolkit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <string>
#include <type_traits>

#include "toolkit/qt/qt_toolkit.h"
#include "toolkit_contract_suite.h"

namespace velquist {
namespace contract {
namespace {

struct QtDriver {
  QtToolkit tk;
  void Shown(WindowId w) {
    QWidget* shell = tk.WindowWidget(w);
    QApplication::setActiveWindow(shell);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shell));
  }
  // Near the left edge: a radio button takes clicks only on its circle and
  // caption, not on the empty rest of its box.
  void Click(ControlId c) {
    QWidget* w = tk.Widget(c);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
  }
  void Type(ControlId edit, const std::string& chars) {
    QTest::keyClicks(tk.Widget(edit), QString::fromLatin1(chars));
  }
  void SelectRow(ControlId list, int row) {
    qobject_cast<QListWidget*>(tk.Widget(list))->setCurrentRow(row);
  }
  void PressKey(ControlId c, Key key) {
    QWidget* w = tk.Widget(c);
    w->setFocus();
    QTest::keyClick(w, key == Key::kDelete ? Qt::Key_Delete
                       : key == Key::kUp   ? Qt::Key_Up
                                           : Qt::Key_Down);
  }
  void LetTimersRun(ControlId) { QTest::qWait(60); }
  // To the focused control, or to the window itself.
  void TypeSpace() {
    QWidget* to = QApplication::focusWidget();
    if (!to) to = QApplication::activeWindow();
    QTest::keyPress(to, Qt::Key_Space);
    QTest::keyRelease(to, Qt::Key_Space);
  }
  bool Visible(ControlId c) {
    return tk.Widget(c) && tk.Widget(c)->isVisible();
  }
};

using Toolkits = ::testing::Types<MemoryDriver, QtDriver>;
class ToolkitNames {
 public:
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, MemoryDriver> ? "Memory" : "Qt";
  }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Toolkit, ToolkitContractTest, Toolkits,
                               ToolkitNames);

// The Qt box draws the turned picture: a quarter turn clockwise brings the
// left half of the picture to the top.
TEST(QtPictureTurnTest, AQuarterTurnBringsTheLeftHalfToTheTop) {
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::blue);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 10; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");

  QtToolkit tk;
  const WindowId w = tk.OpenMainWindow(ContractWindow(), {});
  const ControlId picture = tk.Find(w, "picture");
  tk.SetPicture(picture, Bytes(bmp.constData(), bmp.size()));
  auto pixel = [&](int x, int y) {
    tk.PictureShown(picture);  // decoded now, not after the next paint
    return QColor(tk.Widget(picture)->grab().toImage().pixel(x, y));
  };
  auto top_and_bottom = [&] {
    return std::make_pair(pixel(10, 2), pixel(10, 17));
  };
  EXPECT_EQ(std::make_pair(pixel(2, 10), pixel(17, 10)),
            std::make_pair(QColor(Qt::red), QColor(Qt::blue)));  // unturned
  tk.SetPictureTurn(picture, 1);
  EXPECT_EQ(top_and_bottom(),
            std::make_pair(QColor(Qt::red), QColor(Qt::blue)));
  tk.SetPictureTurn(picture, 3);
  EXPECT_EQ(top_and_bottom(),
            std::make_pair(QColor(Qt::blue), QColor(Qt::red)));
  tk.CloseWindow(w);
}

}  // namespace
}  // namespace contract
}  // namespace velquist
