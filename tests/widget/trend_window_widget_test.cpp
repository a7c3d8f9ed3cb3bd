#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "app/startup.h"
#include "program/program.h"
#include "qt_fixture.h"
#include "results/trend_window.h"
#include "toolkit/qt/chart_widget.h"
#include "toolkit/qt/qt_toolkit.h"
#include "ui/control_names.h"

namespace velquist {
namespace {

// Pixels of the image within a small distance of the colour.
int CountNear(const QImage& image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) +
              std::abs(c.green() - colour.green()) +
              std::abs(c.blue() - colour.blue()) <
          40)
        ++count;
    }
  return count;
}

class QtTrendWindowTest : public testing::QtProgramTest {
 protected:
  QtTrendWindowTest() {
    Text record;
    for (int i = 0; i < 300; ++i)
      record +=
          (i ? "," : "") + std::to_string(9000 - i * 10 + (i * 37) % 1500);
    p_->score_book[26] = record;     // OLL 27
    p_->score_book[77] = "2000";     // PLL 21
    tk_.SetPage(p_->main.pages, 0);  // the OLL tiles on view
  }
  ~QtTrendWindowTest() override {
    if (QWidget* w = tk_.WindowWidget(p_->main_window)) w->hide();
    tk_.CloseWindow(p_->main_window);
    closed_ = true;
  }
  // The widget of a trend window control.
  QWidget* W(const std::string& name) {
    return tk_.Widget(tk_.Find(p_->trend_window, name));
  }
};

TEST_F(QtTrendWindowTest, OwnedByTheMainWindowWhichKeepsTakingInput) {
  OpenTrendWindow(*p_);
  const WindowId w = p_->trend_window;
  ASSERT_NE(w, kNoWindow);
  QWidget* shell = tk_.WindowWidget(w);
  EXPECT_TRUE(shell->isVisible());
  EXPECT_EQ(shell->parentWidget(), tk_.WindowWidget(p_->main_window));
  EXPECT_EQ(shell->windowModality(), Qt::NonModal);
  EXPECT_EQ(shell->windowTitle(), QString::fromUtf8("成绩走势图"));
  // Opened beside the main window without taking its keyboard.
  EXPECT_TRUE(shell->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(shell->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Closing the main window takes the trend window with it.
  tk_.CloseWindow(p_->main_window);
  EXPECT_FALSE(shell->isVisible());
  EXPECT_EQ(p_->trend_window, kNoWindow);
}

// Typed in the trend window, Space drives the main window's practice (its
// case list does not take it) and Ctrl+Z takes the time back.
TEST_F(QtTrendWindowTest, SpaceAndCtrlZTypedThereActOnThePractice) {
  tk_.SetText(p_->main.countdown_edit, "0");
  tk_.SetText(p_->main.reveal_edit, "0");
  OpenTrendWindow(*p_);
  auto* combo = qobject_cast<QComboBox*>(W(names::kTrendCase));
  ASSERT_NE(combo, nullptr);
  QTest::keyClick(combo, Qt::Key_Space);
  EXPECT_EQ(p_->attempt.state, AttemptState::kTiming);
  QTest::qWait(50);
  QTest::keyClick(combo, Qt::Key_Space);
  EXPECT_EQ(p_->attempt.state, AttemptState::kResultPending);
  QTest::qWait(400);  // past the guard against a double tap
  QTest::keyClick(combo, Qt::Key_Space);
  EXPECT_EQ(p_->attempt.state, AttemptState::kIdle);
  // The chart follows the accepted case (the list did not take the keys).
  const CaseRef drawn = p_->attempt.current_case;
  EXPECT_EQ(combo->currentIndex(), RecordIndex(drawn.set, drawn.number) - 1);
  ASSERT_EQ(p_->drill.accepts.size(), 1u);
  QTest::keyClick(combo, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(p_->drill.accepts.empty());
}

TEST_F(QtTrendWindowTest, ChooserKeysSwitchTheCaseAndTheChartIsDrawn) {
  OpenTrendWindow(*p_);
  auto* combo = qobject_cast<QComboBox*>(W(names::kTrendCase));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 78);
  EXPECT_EQ(combo->currentText(), QString::fromUtf8("OLL 27 小鱼 (300)"));
  auto* chart = dynamic_cast<ChartWidget*>(W(names::kTrendChart));
  ASSERT_NE(chart, nullptr);
  const QImage image = chart->grab().toImage();
  // The two averages and the best line are there in their colours.
  EXPECT_GT(CountNear(image, QColor(31, 119, 180)), 150);
  EXPECT_GT(CountNear(image, QColor(255, 127, 14)), 200);
  EXPECT_GT(CountNear(image, QColor(214, 39, 40)), 200);

  QTest::keyClick(combo, Qt::Key_End);
  EXPECT_EQ(combo->currentText(), QString::fromUtf8("PLL Z (1)"));
  EXPECT_TRUE(qobject_cast<QLabel*>(W(names::kTrendFigures))
                  ->text()
                  .startsWith(QString::fromUtf8("PLL Z")));
  EXPECT_EQ(chart->Data().series[0].points.size(), 1u);
}

// A click on a dot of the chart selects its line in the list of times, and
// the chart rings it.
TEST_F(QtTrendWindowTest, ClickOnADotSelectsItsTime) {
  OpenTrendWindow(*p_);
  auto* chart = dynamic_cast<ChartWidget*>(W(names::kTrendChart));
  ASSERT_NE(chart, nullptr);
  const ControlId list = tk_.Find(p_->trend_window, names::kTrendTimes);
  EXPECT_EQ(tk_.ListSelected(list), -1);
  const ChartData& data = chart->Data();
  const ChartLayout l =
      LayOutChart(data, chart->size(), QFontMetrics(chart->font()));
  const ChartPoint& dot = data.series[0].points[99];
  const ChartPixel at = PixelOf(data, l, dot);
  QTest::mouseClick(chart, Qt::LeftButton, {},
                    QPoint(static_cast<int>(at.x), static_cast<int>(at.y)));
  const int row = tk_.ListSelected(list);
  EXPECT_NEAR(row, static_cast<int>(dot.x) - 1,
              1);  // a neighbour may be as near
  EXPECT_TRUE(chart->Data().has_mark);
  EXPECT_EQ(chart->Data().mark.x, row + 1);
  EXPECT_TRUE(W(names::kTrendDelete)->isEnabled());
}

TEST_F(QtTrendWindowTest, SaveDialogAddsTheExtensionOfItsFilter) {
  QString seen_title;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog =
        qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll.stop();
    seen_title = dialog->windowTitle();
    dialog->selectFile(QString::fromStdString(dir_.str()) + "/times");
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  poll.start();
  const std::string path =
      tk_.SaveFileName(p_->main_window, Gbk("导出为CSV"), dir_.str() + "/x.csv",
                       Gbk("CSV 文件 (*.csv)"));
  EXPECT_EQ(seen_title, QString::fromUtf8("导出为CSV"));
  EXPECT_EQ(path, dir_.str() + "/times.csv");
}

}  // namespace
}  // namespace velquist
