// A whole attempt on the Qt toolkit with its real timers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

#include "app/startup.h"
#include "support/fixture.h"
#include "toolkit/qt/qt_toolkit.h"

namespace velquist {
namespace {

// Lets the event loop run until `done` holds or `ms` have passed.
bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

TEST(PracticeCycleWidgetTest, WholeAttemptWithRealTimers) {
  testing::TempDir dir;
  testing::MakeCaseFiles(dir.path());
  QtToolkit tk;
  Program p(tk, dir.str());
  ASSERT_TRUE(LoadMainWindow(p));
  tk.SetChecked(p.main.radio_oll, true);
  tk.SetText(p.main.countdown_edit, "1");
  tk.SetText(p.main.reveal_edit, "0");
  auto* start = qobject_cast<QAbstractButton*>(tk.Widget(p.main.start));
  ASSERT_NE(start, nullptr);

  QElapsedTimer clock;
  clock.start();
  start->click();
  EXPECT_EQ(tk.GetText(p.main.start), Gbk("即将开始"));
  EXPECT_FALSE(start->isEnabled());
  EXPECT_EQ(tk.GetText(p.main.time_label), "1");

  // The countdown timer's tick draws the case and starts the stopwatch.
  ASSERT_TRUE(WaitFor([&] { return start->isEnabled(); }, 5000));
  const qint64 counted = clock.elapsed();
  EXPECT_GE(counted, 990);
  EXPECT_EQ(tk.GetText(p.main.start), Gbk("停止计时"));
  const CaseRef drawn = p.attempt.current_case;
  ASSERT_EQ(drawn.set, CaseSet::kOll);
  EXPECT_EQ(tk.GetPicture(p.main.case_picture),
            "OLL" + CaseNumberText(drawn.number));
  EXPECT_EQ(tk.GetText(p.main.hint_edit),
            "hint OLL " + std::to_string(drawn.number));

  // The stopwatch ticks move the display along.
  clock.restart();
  ASSERT_TRUE(WaitFor([&] { return p.attempt.elapsed_ms >= 300; }, 5000));
  EXPECT_EQ(tk.GetText(p.main.time_label), TimeText(p.attempt.elapsed_ms));
  const qint64 timed_at_least = clock.elapsed();
  start->click();
  const qint64 timed_at_most = clock.elapsed();

  EXPECT_EQ(tk.GetTimerPeriod(p.main.stopwatch_timer), 0);
  EXPECT_EQ(tk.GetText(p.main.time_label), TimeText(p.attempt.pending_result));
  EXPECT_GE(p.attempt.pending_result, timed_at_least - 1);
  // Timing starts a little before the test sees it; allow a slow machine.
  EXPECT_LE(p.attempt.pending_result, timed_at_most + 250);
  EXPECT_TRUE(tk.IsEnabled(p.main.accept));
  EXPECT_FALSE(start->isEnabled());
  // The shown time stays put once stopped.
  WaitFor([] { return false; }, 100);
  EXPECT_EQ(tk.GetText(p.main.time_label), TimeText(p.attempt.pending_result));

  tk.CloseWindow(p.main_window);
}

}  // namespace
}  // namespace velquist
