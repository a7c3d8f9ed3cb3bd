// Recorded stop times against the moments of real X key presses. The main
// window runs on the Qt toolkit under an X server (DISPLAY); a second thread
// with its own X connection presses Space through XTEST: once to start an
// attempt without countdown, then, after a random wait, once to stop it,
// noting the monotonic clock just before the stop press. For every stop it
// prints two errors against that moment: the stop time the program records
// (the press's own timestamp) and the counter read when the stop's key event
// reached the start button (what a handler reading the clock would get).
//   press_timing STOPS LABEL
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "app/startup.h"
#include "fixture.h"
#include "program/program.h"
#include "results/accept.h"
#include "toolkit/qt/qt_toolkit.h"
#include "xtest_keys.h"

using namespace velquist;

namespace {

// Notes the counter when a non-repeated key press reaches the watched
// widget, before its handler runs.
class ArrivalProbe : public QObject {
 public:
  explicit ArrivalProbe(QtToolkit& tk) : tk_(tk) {}
  uint32_t arrived = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent*>(e)->isAutoRepeat())
      arrived = tk_.UptimeMs();
    return false;
  }

 private:
  QtToolkit& tk_;
};

enum Phase { kIdle, kTiming, kStopped };

}  // namespace

int main(int argc, char** argv) {
  const int stops = argc > 1 ? std::atoi(argv[1]) : 50;
  const char* label = argc > 2 ? argv[2] : "run";
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  velquist::testing::TempDir dir;
  velquist::testing::MakeCaseFiles(dir.path());
  QtToolkit tk;
  Program p(tk, dir.str());
  if (!LoadMainWindow(p)) return 1;
  tk.SetText(p.main.countdown_edit, "0");
  tk.SetText(p.main.reveal_edit, "0");
  QWidget* start = tk.Widget(p.main.start);
  ArrivalProbe probe(tk);
  start->installEventFilter(&probe);
  QWidget* window = tk.WindowWidget(p.main_window);
  window->activateWindow();
  const unsigned long wid = window->winId();

  std::atomic<int> phase{kIdle};
  std::atomic<bool> done{false};
  std::atomic<double> pressed_at{0};
  struct Stop {
    double truth;
    uint32_t recorded;
    uint32_t handler;
  };
  std::vector<Stop> results;

  // The program's state, looked at every millisecond on its own thread.
  QTimer watch;
  watch.setTimerType(Qt::PreciseTimer);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const bool timing = tk.GetTimerPeriod(p.main.stopwatch_timer) > 0;
    if (phase == kIdle && timing) phase = kTiming;
    if (phase == kTiming && !timing) {
      results.push_back(
          {pressed_at.load(), p.attempt.stop_tick, probe.arrived});
      phase = kStopped;
      // Back to idle by the program's own hand, well after the key guard.
      QTimer::singleShot(100, [&] {
        AbandonResult(p);
        tk.SetFocus(p.main.start);
        phase = kIdle;
      });
    }
    if (done) QCoreApplication::quit();
  });
  watch.start(1);

  std::thread presser([&] {
    XTestKeys* x = OpenXTestKeys();
    if (!x) {
      std::fprintf(stderr, "no X display\n");
      done = true;
      return;
    }
    auto key = [&](bool down) { SendSpace(x, down); };
    auto wait_for = [&](int want) {
      while (phase != want)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    FocusXWindow(x, wid);
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> wait_ms(300, 900);
    for (int i = 0; i < stops; ++i) {
      wait_for(kIdle);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      key(true);
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      key(false);
      wait_for(kTiming);
      std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms(rng)));
      pressed_at = MonotonicMs();
      key(true);
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      key(false);
      wait_for(kStopped);
    }
    CloseXTestKeys(x);
    done = true;
  });
  app.exec();
  presser.join();

  auto report = [&](const char* what, auto error) {
    std::vector<double> e;
    for (const Stop& s : results) e.push_back(error(s));
    std::sort(e.begin(), e.end());
    if (e.empty()) return;
    auto at = [&](double q) {
      return e[static_cast<size_t>(q * (e.size() - 1))];
    };
    std::vector<double> mag;
    for (double v : e) mag.push_back(std::abs(v));
    std::sort(mag.begin(), mag.end());
    std::printf(
        "%s %-22s n=%zu min %.2f median %.2f max %.2f |err| median %.2f "
        "p95 %.2f max %.2f ms\n",
        label, what, e.size(), e.front(), at(0.5), e.back(),
        mag[static_cast<size_t>(0.5 * (mag.size() - 1))],
        mag[static_cast<size_t>(0.95 * (mag.size() - 1))], mag.back());
  };
  // Differences on the wrapping 32-bit counter.
  auto error = [](uint32_t reading, double truth) {
    const double whole = std::floor(truth);
    const uint32_t t = static_cast<uint32_t>(static_cast<uint64_t>(whole));
    return static_cast<int32_t>(reading - t) - (truth - whole);
  };
  report("press timestamp",
         [&](const Stop& s) { return error(s.recorded, s.truth); });
  report("handler reading",
         [&](const Stop& s) { return error(s.handler, s.truth); });
  tk.CloseWindow(p.main_window);
  return results.size() == static_cast<size_t>(stops) ? 0 : 1;
}
