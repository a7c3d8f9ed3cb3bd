// A chart drawn with QPainter: value and attempt axes with round ticks, a
// grid, a legend and the series the logic hands over (already thinned to
// the plot's pixel columns). Drawing it ourselves keeps the program free of
// a chart library at start-up.
#pragma once

#include <QWidget>

#include "toolkit/chart.h"

namespace velquist {

class ChartWidget : public QWidget {
 public:
  explicit ChartWidget(QWidget* parent);
  void SetData(const ChartData& data);
  const ChartData& Data() const { return data_; }
  int paints() const { return paints_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  ChartData data_;
  int paints_ = 0;
};

// A round step (1, 2 or 5 times a power of ten) of at least `raw`.
double NiceStep(double raw);

}  // namespace velquist
