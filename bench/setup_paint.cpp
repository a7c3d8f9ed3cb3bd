// From the start click to the setup painted, in the program on the Qt
// toolkit under an X server (DISPLAY), 显示打乱 on from OP.ini: a second
// thread presses Space through XTEST to start an attempt (no countdown),
// noting the monotonic clock just before the press; the setup line's first
// paint with the new setup gives the end. The first attempt after start-up
// is reported apart from the later ones, then the press stops the attempt
// and the program abandons it.
//   setup_paint ATTEMPTS LABEL
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// Notes the clock at the first paint of the line after its text changed.
class PaintProbe : public QObject {
 public:
  std::atomic<double> painted{0};
  Text last;
  QtToolkit* tk = nullptr;
  ControlId line = kNoControl;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      const Text now = tk->GetText(line);
      if (!now.empty() && now != last) {
        last = now;
        painted = MonotonicMs();
      }
    }
    return false;
  }
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int attempts = argc > 1 ? std::atoi(argv[1]) : 30;
  const char* label = argc > 2 ? argv[2] : "run";
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  velquist::testing::TempDir dir;
  velquist::testing::MakeCaseFiles(dir.path());
  velquist::testing::WriteFile(
      dir.path() / "OP.ini",
      Gbk("[训练内容]\r\n开始前倒计时=0\r\n显示打乱=是\r\n"));
  QtToolkit tk;
  Program p(tk, dir.str());
  if (!LoadMainWindow(p)) return 1;
  PaintProbe probe;
  probe.tk = &tk;
  probe.line = p.drill.setup.line;
  tk.Widget(p.drill.setup.line)->installEventFilter(&probe);
  QWidget* window = tk.WindowWidget(p.main_window);
  window->activateWindow();
  const unsigned long wid = window->winId();

  std::atomic<bool> done{false};
  std::vector<double> ms;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (done) QCoreApplication::quit();
  });
  watch.start(5);

  std::thread presser([&] {
    XTestKeys* x = OpenXTestKeys();
    if (!x) {
      std::fprintf(stderr, "no X display\n");
      done = true;
      return;
    }
    auto press = [&] {
      SendSpace(x, true);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      SendSpace(x, false);
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    FocusXWindow(x, wid);
    for (int i = 0; i < attempts; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      const double before = probe.painted;
      const double pressed = MonotonicMs();
      press();  // 开始准备: drawn, set up, timing at once
      while (probe.painted == before)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      ms.push_back(probe.painted - pressed);
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
      press();  // 停止计时
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
      QMetaObject::invokeMethod(&app, [&] {
        AbandonResult(p);
        tk.SetFocus(p.main.start);
      });
    }
    CloseXTestKeys(x);
    done = true;
  });
  app.exec();
  presser.join();
  if (ms.empty()) return 1;
  const std::vector<double> later(ms.begin() + 1, ms.end());
  std::printf("%s first %.2f ms, later median %.2f max %.2f ms (n=%zu)\n",
              label, ms.front(), Median(later),
              later.empty() ? 0 : *std::max_element(later.begin(), later.end()),
              later.size());
  tk.CloseWindow(p.main_window);
  return 0;
}
