// The trend window's list of times on a case with a long history, on the
// real Qt toolkit: opening the window (chart and list painted), scrolling
// the list to a far place (painted), and deleting a time (record, tile,
// recovery copy, chart and list, painted) and taking it back with undo.
// Runs on whatever platform QT_QPA_PLATFORM names (offscreen by default).
// Prints the median and the spread of each.
//   trend_list [TIMES] [REPEATS]
#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "app/startup.h"
#include "fixture.h"
#include "long_history.h"
#include "program/program.h"
#include "results/trend_window.h"
#include "results/undo.h"
#include "toolkit/qt/qt_toolkit.h"
#include "ui/control_names.h"

using namespace velquist;
using Clock = std::chrono::steady_clock;

namespace {

void Report(const char* what, int times, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf(
      "%-8s on %d times, %zu runs: median %.1f ms, min %.1f ms, "
      "max %.1f ms\n",
      what, times, ms.size(), ms[ms.size() / 2], ms.front(), ms.back());
}

double Timed(const std::function<void()>& step) {
  const auto t0 = Clock::now();
  step();
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  const int times = argc > 1 ? std::atoi(argv[1]) : 200000;
  const int repeats = argc > 2 ? std::atoi(argv[2]) : 21;
  velquist::testing::TempDir dir;
  velquist::testing::MakeCaseFiles(dir.path());
  QtToolkit tk;
  Program p(tk, dir.str());
  LoadMainWindow(p);
  p.score_book[26] = bench::LongHistory(times, 30);  // OLL 27
  p.attempt.current_case = {CaseSet::kOll, 27};
  QApplication::processEvents();

  std::mt19937 rng(30);
  std::vector<double> open, scroll, remove, undo;
  for (int i = 0; i < repeats; ++i) {
    open.push_back(Timed([&] {
      OpenTrendWindow(p);
      tk.WindowWidget(p.trend_window)->repaint();
    }));
    QApplication::processEvents();
    QWidget* shell = tk.WindowWidget(p.trend_window);
    const ControlId list = tk.Find(p.trend_window, names::kTrendTimes);
    auto* view = dynamic_cast<QAbstractItemView*>(tk.Widget(list));
    std::uniform_int_distribution<int> row(0, times - 2);
    scroll.push_back(Timed([&] {
      view->verticalScrollBar()->setValue(row(rng));
      view->viewport()->repaint();
    }));
    const int at = row(rng);
    tk.ListSelect(list, at);
    remove.push_back(Timed([&] {
      DeleteTime(p, {CaseSet::kOll, 27}, at);
      shell->repaint();
    }));
    undo.push_back(Timed([&] {
      UndoLastAccept(p);
      shell->repaint();
    }));
    tk.CloseWindow(p.trend_window);
    QApplication::processEvents();
  }
  Report("open", times, open);
  Report("scroll", times, scroll);
  Report("delete", times, remove);
  Report("undo", times, undo);
  return 0;
}
