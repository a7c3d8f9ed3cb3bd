// What a chart control shows: series of points over two numeric axes. The
// logic fills it; the toolkits only draw it (or keep it, in tests).
#pragma once

#include <cstdint>
#include <vector>

#include "core/text.h"
#include "toolkit/colour.h"
#include "toolkit/window_def.h"

namespace velquist {

struct ChartPoint {
  double x = 0;
  double y = 0;
  bool operator==(const ChartPoint&) const = default;
};

enum class SeriesStyle {
  kDots,   // one dot per point; points sharing a pixel column join up
  kLine,   // straight segments from point to point
  kSteps,  // level until the next point, then a vertical step
};

struct ChartSeries {
  Text name;  // GBK, shown in the legend
  SeriesStyle style = SeriesStyle::kLine;
  Colour colour = colours::kBlack;
  std::vector<ChartPoint> points;  // ascending x
};

struct ChartData {
  Text x_title;  // GBK
  Text y_title;
  // The x range is drawn exactly as given (the logic thins the series to
  // the plot's pixel columns over it); the y range may be widened to round
  // tick values.
  double x_min = 0, x_max = 1;
  double y_min = 0, y_max = 1;
  std::vector<ChartSeries> series;
  // Shown in the middle of the plot instead of the series when not empty.
  Text message;
  // A point drawn ringed (the selected one), kept inside the plot.
  bool has_mark = false;
  ChartPoint mark;
};

// The dots of a kDots series above the value axis and below y_min are not
// drawn where they lie: a ▲ on the plot's top edge or a ▼ on its bottom edge
// marks each pixel column of them.
inline bool ChartDotBelow(const ChartData& d, const ChartPoint& pt) {
  return pt.y < d.y_min;
}

// The plot area inside a chart control of the given size: room on the left
// for the value labels, above for the axis title and the legend, below for
// the attempt numbers and their title. Both toolkits and the logic use it,
// so the logic knows how many pixel columns the plot has.
inline Rect ChartPlotArea(int width, int height) {
  constexpr int kLeft = 52, kRight = 16, kTop = 30, kBottom = 40;
  Rect r{kLeft, kTop, width - kLeft - kRight, height - kTop - kBottom};
  if (r.width < 0) r.width = 0;
  if (r.height < 0) r.height = 0;
  return r;
}

}  // namespace velquist
