// How long the trend window takes to open on a case with a long history:
// from the menu's handler to the chart painted, on the real Qt toolkit.
// Runs on whatever platform QT_QPA_PLATFORM names (offscreen by default; an
// X server with xcb). Prints the median and the spread of the openings.
//   trend_open [TIMES] [OPENINGS]
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/startup.h"
#include "fixture.h"
#include "long_history.h"
#include "program/program.h"
#include "results/trend_window.h"
#include "toolkit/qt/chart_widget.h"
#include "toolkit/qt/qt_toolkit.h"
#include "ui/control_names.h"

using namespace velquist;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  const int times = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int openings = argc > 2 ? std::atoi(argv[2]) : 21;
  velquist::testing::TempDir dir;
  velquist::testing::MakeCaseFiles(dir.path());
  QtToolkit tk;
  Program p(tk, dir.str());
  LoadMainWindow(p);
  p.score_book[26] = bench::LongHistory(times, 15);  // OLL 27
  p.attempt.current_case = {CaseSet::kOll, 27};
  QApplication::processEvents();

  std::vector<double> ms;
  for (int i = 0; i < openings; ++i) {
    const auto t0 = Clock::now();
    OpenTrendWindow(p);
    // The window is on screen once its chart has been painted.
    auto* chart = dynamic_cast<ChartWidget*>(
        tk.Widget(tk.Find(p.trend_window, names::kTrendChart)));
    QWidget* shell = tk.WindowWidget(p.trend_window);
    shell->repaint();
    while (chart->paints() == 0) QApplication::processEvents();
    const auto t1 = Clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    tk.CloseWindow(p.trend_window);
    QApplication::processEvents();
  }
  std::sort(ms.begin(), ms.end());
  std::printf(
      "trend window on %d times, %d openings: median %.1f ms, min %.1f ms, "
      "max %.1f ms\n",
      times, openings, ms[ms.size() / 2], ms.front(), ms.back());
  return 0;
}
