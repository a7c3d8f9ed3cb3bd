// Where the parts of a trend chart go and which value ticks it shows: the
// same rules for every toolkit, which only measure their texts and draw.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/text.h"
#include "toolkit/chart.h"
#include "toolkit/window_def.h"

namespace velquist {

// A round step (1, 2 or 5 times a power of ten) of at least `raw`.
double NiceStep(double raw);

// The value axis for data from y_min to y_max on a plot `height` pixels
// tall: ticks `step` apart (a round step, never finer than 0.1) about 40
// pixels apart, from `lo` to `hi` (the data's range widened to them, and
// never below zero for data that are not).
struct ValueAxis {
  double lo = 0;
  double hi = 1;
  double step = 1;
  int decimals = 0;  // enough to tell two ticks apart
};
ValueAxis FitValueAxis(double y_min, double y_max, int height);

// The axis's ticks from lo to hi, and a tick's label (ASCII digits).
std::vector<double> ValueTicks(const ValueAxis& axis);
std::string TickText(double v, const ValueAxis& axis);

// Where the parts of a chart go in a control of the given size: the value
// labels left of the plot, as wide as the widest needs; the value axis
// title above them; the legend in rows above the plot, right-aligned, never
// over the title or an axis; the attempt title below the attempt numbers.
struct ChartLayout {
  Rect plot;
  ValueAxis axis;
  Rect y_title;
  Rect x_title;
  // Per series, in the data's order: its legend entry, a symbol of
  // kChartLegendSymbol pixels and then the name.
  std::vector<Rect> legend;
};
constexpr int kChartLegendSymbol = 22;

// `text_width` measures a GBK text in the chart's font, `line` is the
// font's line height.
ChartLayout LayOutChart(const ChartData& data, int width, int height,
                        const std::function<int(const Text&)>& text_width,
                        int line);

// Where a chart laid out as `l` draws a point, in the control's pixels: a
// dot off the value axis (above it, or below y_min) lies on the edge that
// marks it.
struct ChartPixel {
  double x = 0;
  double y = 0;
};
ChartPixel PixelOf(const ChartData& data, const ChartLayout& l,
                   const ChartPoint& pt);

// The point of a kDots series drawn nearest to the pixel (x, y), if one is
// within `radius` pixels.
std::optional<ChartPoint> DotNear(const ChartData& data, const ChartLayout& l,
                                  int x, int y, int radius);

}  // namespace velquist
