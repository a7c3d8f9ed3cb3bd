/*
 * Tests the modal statistics window over the main window: ownership, window flags and scroll-bar
 * policies, and the layout through maximise, restore and tiny sizes. It also covers rebuilding the
 * report when the set option changes, copying the edited text, and both ways to close. The fixture
 * puts three records into the score book first. Open starts a polling timer before
 * OpenStatisticsWindow blocks in its modal loop, so each script runs inside that loop and the
 * window is closed after it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/startup.h"
#include "fixture.h"
#include "program/program.h"
#include "qt_fixture.h"
#include "results/statistics_window.h"
#include "toolkit/qt/qt_toolkit.h"
#include "ui/control_names.h"

namespace velquist {
namespace {

class QtStatisticsWindowTest : public testing::QtProgramTest {
 protected:
  QtStatisticsWindowTest() {
    // Times are in milliseconds, and indexes 0 and 1 are OLL01 and OLL02 while 77 is PLL21; 2000
    // becomes the 2.00 in the report.
    p_->score_book[0] = "1234";
    p_->score_book[1] = "12345,6789";
    p_->score_book[77] = "2000";
  }
  // Runs `script` inside the window's modal loop once the window shows (the
  // report's build lets events run during creation); the window is closed
  // afterwards even when a check in the script failed.
  void Open(std::function<void(WindowId)> script) {
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      const WindowId w = tk_.LastWindow("StatisticsWindow");
      // The window either does not exist yet or its creation is still running events, so polling
      // goes on.
      if (w == kNoWindow || !tk_.WindowWidget(w)->isVisible()) return;
      poll.stop();
      window_ = w;
      script(w);
      // Runs even when an ASSERT in the script returned early, so a failed check cannot leave the
      // modal loop running.
      tk_.CloseWindow(w);
    });
    poll.start();
    // Blocks until the modal loop ends, which happens only through the CloseWindow in the timer.
    OpenStatisticsWindow(*p_);
  }
  // Hides the fixture's W so names are looked up in the statistics window, not the main window.
  QWidget* W(const std::string& name) {
    return tk_.Widget(tk_.Find(window_, name));
  }
  QPlainTextEdit* Edit() {
    return qobject_cast<QPlainTextEdit*>(W(names::kStatsEdit));
  }
  // The client area and the two controls that follow it.
  void ExpectLayout(int width, int height) {
    EXPECT_EQ(tk_.GetClientSize(window_), std::make_pair(width, height));
    // An 8-pixel margin with 120 pixels kept on the right: at 600x400 the edit is 480x384 at (8,
    // 8) and the panel sits at x 496, ending flush at 600.
    EXPECT_EQ(W(names::kStatsEdit)->geometry(),
              QRect(8, 8, width - 120, height - 16));
    EXPECT_EQ(W(names::kStatsPanel)->geometry(),
              QRect(width - 104, 8, 104, 244));
  }

  WindowId window_ = kNoWindow;
};

TEST_F(QtStatisticsWindowTest, ModalOverTheMainWindowWithAMaximiseBox) {
  Open([&](WindowId w) {
    QWidget* shell = tk_.WindowWidget(w);
    EXPECT_EQ(shell->parentWidget(), tk_.WindowWidget(p_->main_window));
    EXPECT_TRUE(shell->isVisible());
    EXPECT_NE(shell->windowModality(), Qt::NonModal);
    EXPECT_EQ(shell->windowTitle(), QString::fromUtf8("成绩统计"));
    EXPECT_TRUE(shell->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(shell->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(Edit()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Edit()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  });
  // window_ still names the statistics window after Open returns, so its hidden state can be
  // checked.
  EXPECT_FALSE(tk_.WindowWidget(window_)->isVisible());
}

TEST_F(QtStatisticsWindowTest, LayoutFollowsMaximiseAndRestore) {
  Open([&](WindowId w) {
    QWidget* shell = tk_.WindowWidget(w);
    ExpectLayout(600, 400);
    shell->showMaximized();
    QTest::qWait(50);
    const auto [width, height] = tk_.GetClientSize(w);
    EXPECT_GT(width, 600);
    EXPECT_GT(height, 400);
    ExpectLayout(width, height);
    shell->showNormal();
    QTest::qWait(50);
    ExpectLayout(600, 400);
    // Smaller than the margins: an empty edit box, not a negative one.
    shell->resize(100, 10);
    // With a 100x10 client, 100 − 120 and 10 − 16 clamp to zero, while the panel goes to 100 − 104
    // = −4.
    EXPECT_EQ(W(names::kStatsEdit)->size(), QSize(0, 0));
    EXPECT_EQ(W(names::kStatsPanel)->x(), -4);
  });
}

TEST_F(QtStatisticsWindowTest, OptionsRebuildAndCopyTakesTheEditedText) {
  Open([&](WindowId) {
    const QString header =
        QString::fromUtf8("以下内容为kelvaro制作的Velquist程序生成：");
    EXPECT_TRUE(Edit()->toPlainText().startsWith(header + "\nOLL01"));
    EXPECT_TRUE(Edit()->toPlainText().endsWith(
        QString::fromUtf8("\n所有PLL总平均为：2.00")));

    // Choosing PLL clears the "both" option and rebuilds the report with PLL21 as its only line.
    QTest::mouseClick(W(names::kStatsPll), Qt::LeftButton);
    EXPECT_FALSE(
        qobject_cast<QRadioButton*>(W(names::kStatsBoth))->isChecked());
    EXPECT_EQ(Edit()->toPlainText(),
              header + QString::fromUtf8(
                           "\nPLL21----------==========----------==========----"
                           "------出现次数：1，平均成绩：2.00，最快成绩：2.00"
                           "\n所有PLL总平均为：2.00"));

    Edit()->moveCursor(QTextCursor::End);
    QTest::keyClicks(Edit(), " ok");
    // Cleared first so the check cannot pass on text left over from before.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(W(names::kStatsCopy), Qt::LeftButton);
    QString expected = Edit()->toPlainText();
    EXPECT_TRUE(expected.endsWith("2.00 ok"));
    // The clipboard gets CRLF line breaks and the typed " ok", so Copy reads the edit box as the
    // user left it, not the built report.
    expected.replace("\n", "\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
  });
}

TEST_F(QtStatisticsWindowTest, CloseBoxAndExitButtonEndTheModalLoop) {
  // The first call ends through the close box and the second through the exit button; Open returns
  // only if each ends the modal loop.
  Open([&](WindowId w) { tk_.WindowWidget(w)->close(); });
  Open([&](WindowId) {
    QTest::mouseClick(W(names::kStatsExit), Qt::LeftButton);
  });
  // Neither way of closing changes the score book.
  EXPECT_EQ(p_->score_book[0], "1234");
}

}  // namespace
}  // namespace velquist
