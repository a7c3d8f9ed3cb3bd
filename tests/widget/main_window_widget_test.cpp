/*
 * Checks the main window that the QtProgramTest fixture builds against its designed geometry and
 * behaviour. It covers the client size and control rectangles, the scroll bar moving the OLL tile
 * area, page switching by radio button, digit filtering in the countdown box, and pictures kept as
 * raw bytes. Tests reach widgets through W and toolkit handles through tk_ and p_.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include "app/startup.h"
#include "fixture.h"
#include "program/program.h"
#include "qt_fixture.h"
#include "toolkit/qt/qt_toolkit.h"
#include "ui/control_names.h"

namespace velquist {
namespace {

using QtMainWindowTest = testing::QtProgramTest;

TEST_F(QtMainWindowTest, ClientAreaBelowTheMenuIsExactlyDesigned) {
  EXPECT_EQ(tk_.GetClientSize(p_->main_window), std::make_pair(848, 540));
  QWidget* client = tk_.ClientWidget(p_->main_window);
  ASSERT_NE(tk_.MenuBar(p_->main_window), nullptr);
  // The client widget starts exactly at the menu bar's bottom edge, so the menu takes nothing from
  // the 848x540 designed area.
  EXPECT_EQ(client->y(), tk_.MenuBar(p_->main_window)->height());
  EXPECT_EQ(W(names::kStart)->geometry(), QRect(0, 256, 96, 24));
  EXPECT_EQ(W(names::kPages)->geometry(), QRect(296, 0, 544, 520));
  EXPECT_EQ(W(names::kOllArea)->geometry(), QRect(0, 0, 520, 1384));
}

TEST_F(QtMainWindowTest, ScrollingAndPagesWorkOnRealWidgets) {
  auto* bar = qobject_cast<QScrollBar*>(W(names::kOllScroll));
  ASSERT_NE(bar, nullptr);
  bar->setValue(52);
  // Setting the scroll bar moves the tall tile area up rather than the viewport: the expected
  // offset −936 equals 52 × 18 pixels.
  EXPECT_EQ(W(names::kOllArea)->y(), -936);
  QTest::mouseClick(W(names::kRadioPll), Qt::LeftButton);
  EXPECT_FALSE(
      W(names::kOllArea)->isVisibleTo(tk_.WindowWidget(p_->main_window)));
  EXPECT_TRUE(W("选择夹PLL21")->isVisibleTo(tk_.WindowWidget(p_->main_window)));
  QTest::mouseClick(W(names::kRadioOll), Qt::LeftButton);
  // Switching back to the OLL page finds the area at the same −936 offset, so the page switch
  // keeps the scroll position.
  EXPECT_EQ(W(names::kOllArea)->y(), -936);
}

TEST_F(QtMainWindowTest, SecondsBoxesTakeOnlyDigitsFromTheKeyboard) {
  auto* edit = qobject_cast<QLineEdit*>(W(names::kCountdownEdit));
  ASSERT_NE(edit, nullptr);
  edit->clear();
  QTest::keyClicks(edit, "a-.1x2-");
  // Of the seven typed characters only 1 and 2 survive; letters, minus signs and the dot are
  // dropped.
  EXPECT_EQ(edit->text(), "12");
  edit->clear();
  edit->insert("-5");  // pasted text is not filtered
  EXPECT_EQ(edit->text(), "-5");
}

TEST_F(QtMainWindowTest, PicturesRoundTripAsBytes) {
  const ControlId box = tk_.Find(p_->main_window, names::kCasePicture);
  const Bytes junk = "not a picture";
  // Bytes that are not an image are still stored and read back unchanged; PictureShown then
  // reports false.
  tk_.SetPicture(box, junk);
  EXPECT_EQ(tk_.GetPicture(box), junk);
  EXPECT_TRUE(tk_.PictureShown(box) == false);
  // A real picture, copied from box to box as the draw does.
  QImage red(20, 20, QImage::Format_RGB32);
  red.fill(Qt::red);
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  red.save(&buffer, "BMP");
  const ControlId tile = tk_.Find(p_->main_window, "图片框OLL01");
  tk_.SetPicture(tile, Bytes(bmp.constData(), bmp.size()));
  // Copies through GetPicture the same way the draw does, so a real BMP must survive the byte
  // round trip.
  tk_.SetPicture(box, tk_.GetPicture(tile));
  EXPECT_TRUE(tk_.PictureShown(box));
  // Sampling a point inside the box proves the copied picture is actually painted, not only
  // stored.
  EXPECT_EQ(W(names::kCasePicture)->grab().toImage().pixelColor(84, 84),
            QColor(Qt::red));
}

}  // namespace
}  // namespace velquist
