#include "toolkit/chart_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velquist {

namespace {

// The finest value step: times are read in tenths at a glance.
constexpr double kFinestStep = 0.1;
// The smallest value range shown, so one time or a few equal ones still get
// a readable axis around them.
constexpr double kNarrowestRange = 0.5;
constexpr int kLegendGap = 14;  // between two entries

// The value axis stays at zero or above unless a point lies below it.
double LowestShown(const ChartData& d) {
  for (const ChartSeries& s : d.series)
    for (const ChartPoint& pt : s.points)
      if (pt.y < 0) return d.y_min;
  return std::max(0.0, d.y_min);
}

// Legend entries in the data's order, in rows right-aligned at `right`: the
// first row beside the value title, further rows below it. Returns the
// bottom of the last row.
int LayOutLegend(const ChartData& d,
                 const std::function<int(const Text&)>& text_width, int line,
                 int right, int first_row_left, int left, ChartLayout& l) {
  const int row_height = line + 4;
  l.legend.assign(d.series.size(), Rect());
  std::vector<int> widths;
  for (const ChartSeries& s : d.series)
    widths.push_back(kChartLegendSymbol + text_width(s.name));
  int top = 4;
  size_t first = 0;
  while (first < widths.size()) {
    // As many entries as fit (at least one), then placed from the right.
    const int room = right - (top == 4 ? first_row_left : left);
    size_t end = first;
    int used = 0;
    while (end < widths.size() &&
           (end == first || used + kLegendGap + widths[end] <= room)) {
      used += (end == first ? 0 : kLegendGap) + widths[end];
      ++end;
    }
    int x = right - used;
    for (size_t i = first; i < end; ++i) {
      l.legend[i] = Rect{x, top, widths[i], line};
      x += widths[i] + kLegendGap;
    }
    first = end;
    if (first < widths.size()) top += row_height;
  }
  return top + row_height;
}

}  // namespace

double NiceStep(double raw) {
  if (!(raw > 0) || !std::isfinite(raw)) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw * (1 - 1e-9)) return m * power;
  return 10 * power;
}

ValueAxis FitValueAxis(double y_min, double y_max, int height) {
  if (!std::isfinite(y_min) || !std::isfinite(y_max)) y_min = y_max = 0;
  if (y_max < y_min) std::swap(y_min, y_max);
  const bool non_negative = y_min >= 0;
  if (y_max - y_min < kNarrowestRange) {
    const double mid = (y_min + y_max) / 2;
    y_min = mid - kNarrowestRange / 2;
    y_max = mid + kNarrowestRange / 2;
    if (non_negative && y_min < 0) {
      y_max -= y_min;
      y_min = 0;
    }
  }
  ValueAxis a;
  a.step = std::max(kFinestStep,
                    NiceStep((y_max - y_min) / std::max(1, height / 40)));
  a.lo = std::floor(y_min / a.step + 1e-9) * a.step;
  a.hi = std::ceil(y_max / a.step - 1e-9) * a.step;
  if (non_negative) a.lo = std::max(0.0, a.lo);
  if (!(a.hi > a.lo)) a.hi = a.lo + a.step;
  a.decimals = a.step >= 1 ? 0 : 1;
  return a;
}

std::vector<double> ValueTicks(const ValueAxis& axis) {
  std::vector<double> out;
  for (int i = 0;; ++i) {
    const double v = axis.lo + i * axis.step;
    if (v > axis.hi + axis.step * 1e-6) break;
    out.push_back(v);
  }
  return out;
}

std::string TickText(double v, const ValueAxis& axis) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", axis.decimals,
                std::abs(v) < axis.step * 1e-6 ? 0.0 : v);
  return buffer;
}

ChartLayout LayOutChart(const ChartData& d, int width, int height,
                        const std::function<int(const Text&)>& text_width,
                        int line) {
  const Rect designed = ChartPlotArea(width, height);
  ChartLayout l;
  l.y_title = Rect{4, 4, text_width(d.y_title) + 2, line};
  // The labels' width depends on the axis, which depends on the plot's
  // height; the height does not depend on the labels' width.
  const int right = designed.left + designed.width;
  const int legend_bottom =
      LayOutLegend(d, text_width, line, right,
                   l.y_title.left + l.y_title.width + 16, designed.left, l);
  const int top = std::max(designed.top, legend_bottom + line / 2 + 2);
  const int bottom = designed.top + designed.height;
  l.axis = FitValueAxis(LowestShown(d), d.y_max, std::max(0, bottom - top));
  int label_width = 0;
  for (double v : ValueTicks(l.axis))
    label_width = std::max(label_width, text_width(TickText(v, l.axis)));
  const int left = std::max(designed.left, label_width + 12);
  l.plot =
      Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
  l.x_title = Rect{l.plot.left, l.plot.top + l.plot.height + 5 + line,
                   l.plot.width, line};
  return l;
}

ChartPixel PixelOf(const ChartData& d, const ChartLayout& l,
                   const ChartPoint& pt) {
  const double x_hi = d.x_max > d.x_min ? d.x_max : d.x_min + 1;
  const double span = l.axis.hi > l.axis.lo ? l.axis.hi - l.axis.lo : 1;
  const double top = l.plot.top, bottom = l.plot.top + l.plot.height;
  ChartPixel px;
  px.x = l.plot.left + (pt.x - d.x_min) / (x_hi - d.x_min) * l.plot.width;
  px.y = ChartDotBelow(d, pt)
             ? bottom
             : std::clamp(bottom - (pt.y - l.axis.lo) / span * l.plot.height,
                          top, bottom);
  return px;
}

std::optional<ChartPoint> DotNear(const ChartData& d, const ChartLayout& l,
                                  int x, int y, int radius) {
  std::optional<ChartPoint> best;
  double best_distance = static_cast<double>(radius) * radius;
  for (const ChartSeries& s : d.series) {
    if (s.style != SeriesStyle::kDots) continue;
    for (const ChartPoint& pt : s.points) {
      const ChartPixel px = PixelOf(d, l, pt);
      const double dx = px.x - x, dy = px.y - y;
      if (dx * dx + dy * dy <= best_distance) {
        best_distance = dx * dx + dy * dy;
        best = pt;
      }
    }
  }
  return best;
}

}  // namespace velquist
