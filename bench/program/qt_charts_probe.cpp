// What Qt Charts would cost, for the choice between it and the program's
// own chart: built by charts_compare.sh only where qt6-charts-dev is
// installed; the program itself does not use it.
//   qt_charts_probe window   an empty window, with Qt Charts linked in
//   qt_charts_probe chart N  prints the milliseconds from building a chart
//                            of N times (dots, two averages, best) to its
//                            first paint
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2 || std::string(argv[1]) == "window") {
    QWidget w;
    w.setWindowTitle("charts window");
    w.resize(848, 540);
    w.show();
    // Referenced, so that the linker keeps the library.
    if (argc > 5) QChart().legend();
    return app.exec();
  }
  const int n = argc > 2 ? std::atoi(argv[2]) : 100000;
  std::mt19937 rng(15);
  std::normal_distribution<double> spread(0, 0.7);
  std::vector<double> t(n);
  for (int i = 0; i < n; ++i)
    t[i] = 9.8 - 4.6 * i / std::max(1, n - 1) + spread(rng);
  const auto t0 = std::chrono::steady_clock::now();
  auto* singles = new QScatterSeries;
  singles->setMarkerSize(4);
  auto* ao5 = new QLineSeries;
  auto* ao12 = new QLineSeries;
  auto* best = new QLineSeries;
  QList<QPointF> s, a5, a12, b;
  double low = 1e9;
  for (int i = 0; i < n; ++i) {
    s.append({i + 1.0, t[i]});
    if (i >= 4) a5.append({i + 1.0, (t[i] + t[i - 1] + t[i - 2]) / 3});
    if (i >= 11) a12.append({i + 1.0, (t[i] + t[i - 5]) / 2});
    low = std::min(low, t[i]);
    b.append({i + 1.0, low});
  }
  singles->replace(s);
  ao5->replace(a5);
  ao12->replace(a12);
  best->replace(b);
  auto* chart = new QChart;
  for (QAbstractSeries* x :
       {static_cast<QAbstractSeries*>(singles),
        static_cast<QAbstractSeries*>(ao5), static_cast<QAbstractSeries*>(ao12),
        static_cast<QAbstractSeries*>(best)})
    chart->addSeries(x);
  chart->createDefaultAxes();
  QChartView view(chart);
  view.setRenderHint(QPainter::Antialiasing);
  view.resize(608, 432);
  view.show();
  view.repaint();
  app.processEvents();
  const auto t1 = std::chrono::steady_clock::now();
  std::printf("%.1f\n",
              std::chrono::duration<double, std::milli>(t1 - t0).count());
  return 0;
}
