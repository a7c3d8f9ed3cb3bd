// The keyboard and mouse on the real widgets: the start button's press,
// stamped stops handled late, auto-repeat, the focus of a disabled control,
// input-method commits and pastes into single-line boxes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <memory>
#include <thread>

#include "app/startup.h"
#include "qt_fixture.h"
#include "toolkit/qt/qt_toolkit.h"

namespace velquist {
namespace {

class KeyboardInputWidgetTest : public testing::QtProgramTest {
 protected:
  KeyboardInputWidgetTest() {
    tk_.SetChecked(p_->main.radio_oll, true);
    tk_.SetText(p_->main.countdown_edit, "0");
    tk_.SetText(p_->main.reveal_edit, "0");
    QWidget* window = tk_.WindowWidget(p_->main_window);
    window->activateWindow();
    QApplication::setActiveWindow(window);
  }
  ~KeyboardInputWidgetTest() override {
    tk_.CloseWindow(p_->main_window);
    closed_ = true;
  }

  QAbstractButton* Button(ControlId c) {
    return qobject_cast<QAbstractButton*>(tk_.Widget(c));
  }
  // Posts a key event stamped `time` to a widget; it is handled when the
  // event loop next runs.
  static void PostKey(QWidget* w, QEvent::Type type, Qt::Key key, uint32_t time,
                      bool repeat = false) {
    auto* e =
        new QKeyEvent(type, key, Qt::NoModifier,
                      key == Qt::Key_Space ? QString(" ") : QString(), repeat);
    e->setTimestamp(time);
    QCoreApplication::postEvent(w, e);
  }
  bool Timing() { return tk_.GetTimerPeriod(p_->main.stopwatch_timer) > 0; }
};

TEST_F(KeyboardInputWidgetTest, StartButtonActsOnTheMousePress) {
  QAbstractButton* start = Button(p_->main.start);
  QTest::mousePress(start, Qt::LeftButton);
  EXPECT_TRUE(Timing());
  QTest::mouseRelease(start, Qt::LeftButton);
  EXPECT_TRUE(Timing());
  QTest::mousePress(start, Qt::LeftButton);
  EXPECT_FALSE(Timing());
  EXPECT_TRUE(tk_.IsEnabled(p_->main.accept));
  QTest::mouseRelease(start, Qt::LeftButton);
  // The release over the now disabled start clicked nothing else.
  EXPECT_TRUE(tk_.IsEnabled(p_->main.accept));
}

// The event loop is blocked for 200 ms between the press and its handling:
// the stop still records the moment of the press.
TEST_F(KeyboardInputWidgetTest, StopHandledLateRecordsThePressTime) {
  QAbstractButton* start = Button(p_->main.start);
  start->click();
  ASSERT_TRUE(Timing());
  QTest::qWait(50);
  const uint32_t pressed = tk_.UptimeMs();
  PostKey(start, QEvent::KeyPress, Qt::Key_Space, pressed);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  QCoreApplication::processEvents();
  ASSERT_FALSE(Timing());
  EXPECT_GE(tk_.UptimeMs() - pressed, 200u);
  EXPECT_EQ(p_->attempt.pending_result,
            static_cast<int32_t>(pressed - p_->attempt.start_tick));
  EXPECT_EQ(p_->attempt.stop_tick, pressed);
}

// X sends a held key as pairs of a release and a press with one timestamp,
// which Qt does not always mark as repeats; neither kind clicks anything.
// Stamps lie in the last 300 ms, where the toolkit trusts them.
TEST_F(KeyboardInputWidgetTest, HeldSpaceClicksOnce) {
  // Holds Space on `target` from `down` on: 20 repeat pairs, then a release.
  auto hold = [&](QWidget* target, bool marked, bool press_first) {
    const uint32_t now = tk_.UptimeMs();
    uint32_t t = now - 300;
    if (press_first) PostKey(target, QEvent::KeyPress, Qt::Key_Space, t);
    for (int i = 0; i < 20; ++i) {
      t += 10;
      PostKey(target, QEvent::KeyRelease, Qt::Key_Space, t, marked);
      PostKey(target, QEvent::KeyPress, Qt::Key_Space, t, marked);
    }
    PostKey(target, QEvent::KeyRelease, Qt::Key_Space, now);
    QCoreApplication::processEvents();
  };
  QWidget* box = tk_.Widget(p_->main.real_frequency);
  QAbstractButton* check = box->findChild<QAbstractButton*>();
  if (!check) check = qobject_cast<QAbstractButton*>(box);
  ASSERT_NE(check, nullptr);
  int toggles = 0;
  QObject::connect(check, &QAbstractButton::clicked, [&] { ++toggles; });
  for (bool marked : {true, false}) {
    SCOPED_TRACE(marked ? "marked repeats" : "bare X pairs");
    toggles = 0;
    QTest::qWait(20);
    hold(check, marked, true);
    EXPECT_EQ(toggles, 1);
  }

  // Held on from the stop: the focus is on accept, the guard is over, and
  // still the repeats do not accept the time.
  QAbstractButton* start = Button(p_->main.start);
  start->click();
  ASSERT_TRUE(Timing());
  QTest::qWait(20);
  PostKey(start, QEvent::KeyPress, Qt::Key_Space, tk_.UptimeMs());
  QCoreApplication::processEvents();
  ASSERT_FALSE(Timing());
  QTest::qWait(700);
  hold(tk_.Widget(p_->main.accept), false, false);
  EXPECT_TRUE(tk_.IsEnabled(p_->main.accept));
  EXPECT_FALSE(tk_.IsEnabled(p_->main.start));
}

// Qt would hand the focus of the start button, disabled for the countdown,
// to the next control (the report button), where a Space opens the report.
TEST_F(KeyboardInputWidgetTest, CountdownLeavesTheFocusOnNoControl) {
  tk_.SetText(p_->main.countdown_edit, "3");
  tk_.SetText(p_->main.reveal_edit, "2");
  QAbstractButton* start = Button(p_->main.start);
  start->setFocus();
  QTest::keyPress(start, Qt::Key_Space);
  QTest::keyRelease(start, Qt::Key_Space);
  ASSERT_EQ(tk_.GetText(p_->main.start), Gbk("即将开始"));
  EXPECT_EQ(tk_.Focus(), kNoControl);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  // A button here would open a modal window on the keys below.
  ASSERT_EQ(qobject_cast<QAbstractButton*>(focus), nullptr)
      << focus->objectName().toStdString();
  QTest::keyClick(focus, Qt::Key_Space);
  QTest::keyClick(focus, Qt::Key_Return);
  EXPECT_EQ(tk_.LastWindow("StatisticsWindow"), kNoWindow);
  EXPECT_EQ(tk_.GetText(p_->main.start), Gbk("即将开始"));
}

// Without a window manager the window is never activated, yet X still sends
// it keys; the start button's focus must not move on to a button then either.
TEST_F(KeyboardInputWidgetTest,
       CountdownInAnInactiveWindowKeepsFocusOffButtons) {
  tk_.SetText(p_->main.countdown_edit, "3");
  tk_.SetText(p_->main.reveal_edit, "2");
  QWidget* window = tk_.WindowWidget(p_->main_window);
  QAbstractButton* start = Button(p_->main.start);
  start->setFocus();
  QApplication::setActiveWindow(nullptr);
  ASSERT_EQ(window->focusWidget(), start);
  QTest::keyPress(start, Qt::Key_Space);
  QTest::keyRelease(start, Qt::Key_Space);
  ASSERT_EQ(tk_.GetText(p_->main.start), Gbk("即将开始"));
  QWidget* focus = window->focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(qobject_cast<QAbstractButton*>(focus), nullptr)
      << focus->objectName().toStdString();
}

TEST_F(KeyboardInputWidgetTest, InputMethodCommitsPassTheDigitsFilter) {
  auto* edit = qobject_cast<QLineEdit*>(tk_.Widget(p_->main.countdown_edit));
  edit->setText("");
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("3abc-１２秒5"));
  QCoreApplication::sendEvent(edit, &commit);
  EXPECT_EQ(edit->text(), "35");
  QInputMethodEvent digits;
  digits.setCommitString("07");
  QCoreApplication::sendEvent(edit, &digits);
  EXPECT_EQ(edit->text(), "3507");
}

TEST_F(KeyboardInputWidgetTest, PasteKeepsTheFirstLineInASingleLineBox) {
  struct Row {
    const char* before;
    int cursor;
    const char* pasted;
    const char* after;
  };
  const Row rows[] = {
      {"59", 1, "12\r\n34", "5129"},
      {"", 0, "7\n8\n9", "7"},
      {"1", 1, "\r\n2", "1"},
      {"", 0, "-4 ab", "-4 ab"},  // pastes are not filtered otherwise
  };
  auto* edit = qobject_cast<QLineEdit*>(tk_.Widget(p_->main.reveal_edit));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.pasted);
    edit->setText(r.before);
    edit->setCursorPosition(r.cursor);
    QApplication::clipboard()->setText(r.pasted);
    edit->paste();
    EXPECT_EQ(edit->text().toStdString(), r.after);
  }
  // The multi-line formula box keeps its lines.
  auto* hint = tk_.Widget(p_->main.hint_edit);
  ASSERT_EQ(qobject_cast<QLineEdit*>(hint), nullptr);
}

}  // namespace
}  // namespace velquist
