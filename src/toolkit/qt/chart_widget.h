// A chart drawn with QPainter: value and attempt axes with round ticks, a
// grid, a legend and the series the logic hands over (already thinned to
// the plot's pixel columns). Drawing it ourselves keeps the program free of
// a chart library at start-up.
#pragma once

#include <QFontMetrics>
#include <QWidget>
#include <functional>

#include "toolkit/chart.h"
#include "toolkit/chart_layout.h"

namespace velquist {

class ChartWidget : public QWidget {
 public:
  explicit ChartWidget(QWidget* parent);
  void SetData(const ChartData& data);
  const ChartData& Data() const { return data_; }
  int paints() const { return paints_; }
  // Called with the x of the dot a click lands on.
  std::function<void(int)> on_click;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  ChartData data_;
  int paints_ = 0;
};

// The chart's layout for a widget of the given size and font.
ChartLayout LayOutChart(const ChartData& data, QSize size,
                        const QFontMetrics& fm);

}  // namespace velquist
