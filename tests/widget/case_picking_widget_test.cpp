// The tiles on Qt: a click on a picture toggles its case, an excluded
// case's picture is drawn faded, each picture names its case, and the wheel
// anywhere over the OLL page scrolls it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>

#include "app/startup.h"
#include "fixture.h"
#include "program/program.h"
#include "toolkit/qt/qt_toolkit.h"
#include "ui/control_names.h"

namespace velquist {
namespace {

namespace fs = std::filesystem;
class QtCasePickingTest : public ::testing::Test {
 protected:
  QtCasePickingTest() {
    // The generated pictures, so that there is something to fade.
    const fs::path app = VELQUIST_APP_DIR;
    if (fs::exists(app / "OLL" / "OLL.txt")) {
      for (const char* set : {"OLL", "PLL"})
        fs::copy(app / set, dir_.path() / set, fs::copy_options::recursive);
    } else {
      testing::MakeCaseFiles(dir_.path());
    }
    testing::WriteFile(dir_.path() / "OP.ini",
                       Gbk("[训练内容]\r\n训练内容是OLL还是PLL=OLL\r\n"));
    p_ = std::make_unique<Program>(tk_, dir_.str());
    LoadMainWindow(*p_);
    main_ = tk_.WindowWidget(p_->main_window);
    main_->show();
    QApplication::setActiveWindow(main_);
    QTest::qWait(20);
  }
  ~QtCasePickingTest() override { main_->hide(); }
  QWidget* Picture(int number) {
    return tk_.Widget(p_->tiles[CaseSet::kOll].pictures[number]);
  }
  bool Excluded(int number) {
    return tk_.IsChecked(p_->tiles[CaseSet::kOll].checks[number]);
  }
  QWidget* W(const std::string& name) {
    return tk_.Widget(tk_.Find(p_->main_window, name));
  }
  // Mean lightness and colourfulness of a picture as it shows on its white
  // tile.
  static std::pair<double, double> Look(QWidget* w) {
    const QImage image = w->parentWidget()->grab(w->geometry()).toImage();
    double light = 0, chroma = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        light += c.lightnessF();
        chroma += std::max({c.redF(), c.greenF(), c.blueF()}) -
                  std::min({c.redF(), c.greenF(), c.blueF()});
      }
    const double count = image.width() * image.height();
    return {light / count, chroma / count};
  }

  testing::TempDir dir_;
  QtToolkit tk_;
  std::unique_ptr<Program> p_;
  QWidget* main_;
};

TEST_F(QtCasePickingTest, PictureClickTogglesAndFadesItsCase) {
  if (!tk_.PictureShown(p_->tiles[CaseSet::kOll].pictures[4]))
    GTEST_SKIP() << "case files are not generated in this build";
  const auto [light_on, chroma_on] = Look(Picture(4));
  QTest::mouseClick(Picture(4), Qt::LeftButton);
  EXPECT_TRUE(Excluded(4));
  const auto [light_off, chroma_off] = Look(Picture(4));
  // Faded and grey: clearly lighter, hardly any colour left.
  EXPECT_GT(light_off, light_on + 0.15);
  EXPECT_LT(chroma_off, chroma_on * 0.2);
  QTest::mouseClick(Picture(4), Qt::LeftButton);
  EXPECT_FALSE(Excluded(4));
  EXPECT_NEAR(Look(Picture(4)).first, light_on, 0.01);
  // A right click is no toggle.
  QTest::mouseClick(Picture(4), Qt::RightButton);
  EXPECT_FALSE(Excluded(4));
}

TEST_F(QtCasePickingTest, PictureNamesItsCase) {
  EXPECT_TRUE(
      Picture(27)->toolTip().startsWith(QString::fromUtf8("OLL 27 小鱼\n")));
  EXPECT_EQ(Picture(27)->cursor().shape(), Qt::PointingHandCursor);
}

// Qt hands a real (spontaneous) wheel event up from the control under the
// pointer to the page, which the end-to-end test shows with X's own wheel;
// here the page gets it directly.
TEST_F(QtCasePickingTest, WheelOverTheOllPageScrollsIt) {
  auto* bar = qobject_cast<QScrollBar*>(W(names::kOllScroll));
  ASSERT_NE(bar, nullptr);
  QWidget* page = W(names::kPageOll);
  auto wheel = [&](int delta) {
    QWheelEvent e(QPointF(5, 5), page->mapToGlobal(QPointF(5, 5)), QPoint(),
                  QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(page, &e);
  };
  const int lines = QApplication::wheelScrollLines();
  wheel(-120);  // one notch down: as many lines as the system's setting
  EXPECT_EQ(bar->value(), lines);
  EXPECT_EQ(W(names::kOllArea)->y(), -18 * lines);
  for (int i = 0; i < 3; ++i) wheel(-40);  // a touchpad's thirds add up
  EXPECT_EQ(bar->value(), 2 * lines);
  wheel(120 * 40);  // far up: stops at the top
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(W(names::kOllArea)->y(), 0);
}

}  // namespace
}  // namespace velquist
