// Runs 100 scripted attempts on the real Qt toolkit and compares each
// recorded time with the monotonic clock read around the start and stop
// clicks. The start click reads the clock at its end (after the case is
// drawn) and the stop click at its beginning, so the true time is the span
// from the end of the start click to the beginning of the stop click; the
// clicks' own durations bound the error. Prints the distribution of
// recorded minus true time in whole milliseconds.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>

#include "app/startup.h"
#include "fixture.h"
#include "program/program.h"
#include "toolkit/qt/qt_toolkit.h"
#include "ui/control_names.h"

using namespace velquist;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  velquist::testing::TempDir dir;
  velquist::testing::MakeCaseFiles(dir.path());
  QtToolkit tk;
  Program p(tk, dir.str());
  LoadMainWindow(p);
  tk.SetText(p.main.countdown_edit, "0");
  tk.SetText(p.main.reveal_edit, "0");
  auto* start = qobject_cast<QPushButton*>(tk.Widget(p.main.start));
  auto* abandon = qobject_cast<QPushButton*>(tk.Widget(p.main.abandon));
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> wait_ms(50, 400);
  std::map<long, int> histogram;  // floor(recorded - true) in ms
  double worst = 0;
  int within = 0;
  for (int i = 0; i < 100; ++i) {
    const auto s0 = Clock::now();
    start->click();
    const auto s1 = Clock::now();
    QTest::qWait(wait_ms(rng));
    const auto e0 = Clock::now();
    start->click();
    const auto e1 = Clock::now();
    const double truth =
        std::chrono::duration<double, std::milli>(e0 - s1).count();
    const double slack =
        std::chrono::duration<double, std::milli>((s1 - s0) + (e1 - e0))
            .count();
    const double diff = p.attempt.pending_result - truth;
    // Millisecond readings are truncated, so one millisecond either way.
    if (diff > -1 - slack && diff < 1 + slack) ++within;
    worst = std::max(worst, std::abs(diff));
    histogram[static_cast<long>(std::floor(diff))]++;
    abandon->click();
  }
  std::printf("recorded minus true time over 100 stops (ms bucket: count)\n");
  for (auto [bucket, count] : histogram)
    std::printf("  [%ld, %ld): %d\n", bucket, bucket + 1, count);
  std::printf("largest |recorded - true|: %.3f ms\n", worst);
  std::printf("within one millisecond (plus the clicks' own time): %d of 100\n",
              within);
  return 0;
}
