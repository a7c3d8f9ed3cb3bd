/*
 * Turns ChartData into a painting. LayOutChart gives the plot, title and legend boxes, Place
 * converts them to QRects, and a Mapping built from the data's x range and the axis's value range
 * turns values into pixels. paintEvent shows only a message when there is one or when no series
 * has points. Otherwise it paints the grid, axes, series, selected mark and legend in that order,
 * each layer over the one before. Clicks rerun the same layout, so DotNear looks for dots where
 * they were painted.
 */
#include "toolkit/qt/chart_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "toolkit/qt/qt_colours.h"
#include "toolkit/qt/qt_text.h"

namespace velquist {

namespace {

const QColor kAxisColour(0x60, 0x60, 0x60);
const QColor kGridColour(0xE6, 0xE6, 0xE6);
const QColor kLabelColour(0x40, 0x40, 0x40);

QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

// The layout in Qt's rectangles.
struct Placed {
  QRect plot;
  ValueAxis axis;
  QRect y_title, x_title;
  std::vector<QRect> legend;
};

// Legend boxes keep the order of the layout, which PaintLegend indexes by series.
Placed Place(const ChartLayout& l) {
  Placed out{
      ToQRect(l.plot), l.axis, ToQRect(l.y_title), ToQRect(l.x_title), {}};
  for (const Rect& r : l.legend) out.legend.push_back(ToQRect(r));
  return out;
}

// Maps data to pixels on the plot.
struct Mapping {
  QRect plot;
  double x_lo, x_hi, y_lo, y_hi;
  // x_lo maps to the plot's left edge and x_hi to its right: for x from 1 to 101 on a 400-pixel
  // plot starting at 50, x = 51 lands at 50 + 50/100 × 400 = 250.
  double X(double x) const {
    return plot.left() + (x - x_lo) / (x_hi - x_lo) * plot.width();
  }
  // Values grow upward: y_lo lies on the bottom edge and y_hi on the top.
  double Y(double y) const {
    return plot.top() + plot.height() -
           (y - y_lo) / (y_hi - y_lo) * plot.height();
  }
};

Mapping MapOf(const ChartData& d, const Placed& l) {
  // With a single attempt, x_max is not above x_min, so the range is set to one and X never
  // divides by zero.
  const double x_hi = d.x_max > d.x_min ? d.x_max : d.x_min + 1;
  return {l.plot, d.x_min, x_hi, l.axis.lo, l.axis.hi};
}

bool HasPoints(const ChartData& d) {
  for (const ChartSeries& s : d.series)
    if (!s.points.empty()) return true;
  return false;
}

void PaintMessage(QPainter& p, const ChartData& d, const QRect& plot) {
  p.setPen(kAxisColour);
  p.drawRect(plot.adjusted(0, 0, -1, -1));
  p.setPen(kLabelColour);
  p.drawText(plot, Qt::AlignCenter, ToQString(d.message));
}

void PaintValueGrid(QPainter& p, const Placed& l, const Mapping& m,
                    const QFontMetrics& fm) {
  for (double v : ValueTicks(l.axis)) {
    // Each label is right-aligned in the margin, ending 6 pixels left of the plot and centred on
    // its gridline.
    const int y = static_cast<int>(std::lround(m.Y(v)));
    p.setPen(kGridColour);
    p.drawLine(l.plot.left(), y, l.plot.right(), y);
    p.setPen(kLabelColour);
    p.drawText(QRect(0, y - fm.height() / 2, l.plot.left() - 6, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter,
               QString::fromStdString(TickText(v, l.axis)));
  }
}

// Attempt numbers: whole, round, about 80 pixels apart.
void PaintAttemptGrid(QPainter& p, const Placed& l, const Mapping& m,
                      const QFontMetrics& fm) {
  // The raw step is the attempt range over the number of 80-pixel slots, for example 100 / (400 /
  // 80) = 20, before NiceStep; the inner max keeps plots narrower than 80 pixels from dividing by
  // zero, and the outer one keeps labels whole.
  const double step = std::max(
      1.0, NiceStep((m.x_hi - m.x_lo) / std::max(1, l.plot.width() / 80)));
  // Ticks start at the first multiple of the step at or above x_lo.
  for (double v = std::ceil(m.x_lo / step) * step; v <= m.x_hi; v += step) {
    // Attempts below 1 get no tick or label.
    if (v < 1) continue;
    const int x = static_cast<int>(std::lround(m.X(v)));
    p.setPen(kGridColour);
    p.drawLine(x, l.plot.top(), x, l.plot.bottom());
    p.setPen(kAxisColour);
    p.drawLine(x, l.plot.bottom() + 1, x, l.plot.bottom() + 4);
    p.setPen(kLabelColour);
    // Each label is 120 pixels wide, centred on its tick and just below the tick mark.
    p.drawText(QRect(x - 60, l.plot.bottom() + 5, 120, fm.height()),
               Qt::AlignHCenter | Qt::AlignTop, QString::number(v, 'f', 0));
  }
}

void PaintAxes(QPainter& p, const ChartData& d, const Placed& l) {
  p.setPen(kAxisColour);
  p.drawLine(l.plot.left(), l.plot.top(), l.plot.left(), l.plot.bottom());
  p.drawLine(l.plot.left(), l.plot.bottom(), l.plot.right(), l.plot.bottom());
  p.setPen(kLabelColour);
  p.drawText(l.y_title, Qt::AlignLeft | Qt::AlignVCenter, ToQString(d.y_title));
  p.drawText(l.x_title, Qt::AlignRight | Qt::AlignVCenter,
             ToQString(d.x_title));
}

// Points in one pixel column are drawn as one bar from the lowest to the
// highest, which is what their dots would cover.
void PaintDots(QPainter& p, const ChartData& d, const ChartSeries& s,
               const Mapping& m) {
  // Fewer than one point per 6 pixels gets 5-pixel dots, otherwise 3: 50 points on a 400-pixel
  // plot are sparse, since 300 < 400.
  const bool sparse = static_cast<int>(s.points.size()) * 6 < m.plot.width();
  p.setPen(QPen(ToQColor(s.colour), sparse ? 5.0 : 3.0, Qt::SolidLine,
                Qt::RoundCap));
  QVector<QLineF> bars;
  QPolygonF dots;  // a line of no length would not be drawn
  size_t i = 0;
  while (i < s.points.size()) {
    if (ChartDotBelow(d, s.points[i])) {  // marked on the bottom edge
      ++i;
      continue;
    }
    // A run gathers the following points whose x falls in the same pixel column, stopping at a
    // point marked below.
    const int column = static_cast<int>(std::floor(m.X(s.points[i].x)));
    double lo = s.points[i].y, hi = lo;
    size_t j = i + 1;
    while (j < s.points.size() && !ChartDotBelow(d, s.points[j]) &&
           static_cast<int>(std::floor(m.X(s.points[j].x))) == column) {
      lo = std::min(lo, s.points[j].y);
      hi = std::max(hi, s.points[j].y);
      ++j;
    }
    const qreal x = m.X(s.points[i].x);
    // A run that covers several values becomes a vertical bar at its first point's x; a run with a
    // single value becomes a round-capped point.
    if (hi > lo)
      bars.append(QLineF(x, m.Y(hi), x, m.Y(lo)));
    else
      dots.append(QPointF(x, m.Y(lo)));
    i = j;
  }
  p.drawLines(bars);
  p.drawPoints(dots);
}

void PaintLine(QPainter& p, const ChartSeries& s, const Mapping& m) {
  const QColor colour = ToQColor(s.colour);
  if (s.points.size() == 1) {
    // A series that has only just begun (ao12 at exactly 12 times) is a
    // ring, which a single time's dot on the same spot does not hide.
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(m.X(s.points[0].x), m.Y(s.points[0].y)), 4.5, 4.5);
    return;
  }
  QPolygonF line;
  line.reserve(static_cast<qsizetype>(2 * s.points.size()));
  line.append(QPointF(m.X(s.points[0].x), m.Y(s.points[0].y)));
  for (size_t i = 1; i < s.points.size(); ++i) {
    // A step series goes across at the previous value before it rises or falls, so each value
    // holds until the next attempt; the reserve allows for these extra corners.
    if (s.style == SeriesStyle::kSteps)
      line.append(QPointF(m.X(s.points[i].x), m.Y(s.points[i - 1].y)));
    line.append(QPointF(m.X(s.points[i].x), m.Y(s.points[i].y)));
  }
  // A dense line is drawn one pixel wide: Qt draws those with its fast
  // stroker, wider ones through a path an order slower.
  const bool dense = line.size() > m.plot.width();
  QPen pen(colour, dense ? 1.0 : (s.style == SeriesStyle::kSteps ? 2.0 : 1.6),
           Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  pen.setCosmetic(dense);
  p.setPen(pen);
  p.drawPolyline(line);
}

// Dots above the axis's top and below the data's low end are cut off: a ▲
// at the top edge or a ▼ at the bottom edge shows where each column of them
// lies (their values are the logic's to tell).
void PaintCutOffMarks(QPainter& p, const ChartData& d, const ChartSeries& s,
                      const Mapping& m) {
  QPainterPath marks;
  // The last marked column on each edge is remembered, so successive cut-off points in one column
  // produce a single mark.
  int last_top = -1, last_bottom = -1;
  for (const ChartPoint& pt : s.points) {
    // Above means beyond the axis's top; which points count as below is decided by ChartDotBelow.
    const bool above = pt.y > m.y_hi, below = ChartDotBelow(d, pt);
    if (!above && !below) continue;
    const int column = static_cast<int>(std::lround(m.X(pt.x)));
    int& last = above ? last_top : last_bottom;
    if (column == last) continue;
    last = column;
    // The tip on the edge, the base inside the plot.
    const double edge = above ? m.plot.top() - 1 : m.plot.bottom() + 1;
    // Each triangle is 7 pixels tall and 8 wide, with its tip one pixel outside the plot's edge.
    const double base = above ? edge + 7 : edge - 7;
    marks.moveTo(column, edge);
    marks.lineTo(column - 4, base);
    marks.lineTo(column + 4, base);
    marks.closeSubpath();
  }
  if (marks.isEmpty()) return;
  // A darker edge keeps the marks visible against the lines and dots of the same colour.
  p.setPen(QPen(ToQColor(s.colour).darker(160), 1));
  p.setBrush(ToQColor(s.colour));
  p.drawPath(marks);
  p.setBrush(Qt::NoBrush);
}

// Lines first and dots over them, so no single time hides under a line.
void PaintSeries(QPainter& p, const ChartData& d, const Mapping& m) {
  p.save();
  // The clip reaches 3 pixels past the plot, so a 5-pixel dot on the edge shows whole, while
  // nothing spills further into the labels.
  p.setClipRect(m.plot.adjusted(-3, -3, 3, 3));
  p.setRenderHint(QPainter::Antialiasing);
  for (const ChartSeries& s : d.series)
    if (!s.points.empty() && s.style != SeriesStyle::kDots) PaintLine(p, s, m);
  for (const ChartSeries& s : d.series)
    if (!s.points.empty() && s.style == SeriesStyle::kDots)
      PaintDots(p, d, s, m);
  p.restore();
  // Edge marks are painted after all series, over every line and dot.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  for (const ChartSeries& s : d.series)
    if (s.style == SeriesStyle::kDots) PaintCutOffMarks(p, d, s, m);
  p.restore();
}

// The selected point: a ring where it is drawn (or its edge mark is).
void PaintMark(QPainter& p, const ChartData& d, const ChartLayout& l) {
  if (!d.has_mark) return;
  const ChartPixel px = PixelOf(d, l, d.mark);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 2));
  p.drawEllipse(QPointF(px.x, px.y), 7, 7);
  p.restore();
}

void PaintLegend(QPainter& p, const ChartData& d, const Placed& l) {
  p.setRenderHint(QPainter::Antialiasing);
  for (size_t i = 0; i < d.series.size(); ++i) {
    const ChartSeries& s = d.series[i];
    // The layout must provide one legend box for each series, in series order.
    const QRect& r = l.legend[i];
    const QColor colour = ToQColor(s.colour);
    const int mid = r.top() + r.height() / 2;
    if (s.style == SeriesStyle::kDots) {
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawEllipse(QPointF(r.left() + 9, mid), 3, 3);
      p.setBrush(Qt::NoBrush);
    } else {
      p.setPen(QPen(colour, 2));
      p.drawLine(r.left() + 2, mid, r.left() + 16, mid);
    }
    p.setPen(kLabelColour);
    // The name starts kChartLegendSymbol pixels in, after the dot or line symbol.
    p.drawText(r.adjusted(kChartLegendSymbol, 0, 0, 0), Qt::AlignVCenter,
               ToQString(s.name));
  }
}

}  // namespace

ChartLayout LayOutChart(const ChartData& d, QSize size,
                        const QFontMetrics& fm) {
  // Text widths and the line height come from the widget's font metrics through a callback, so the
  // shared layout needs no Qt.
  return LayOutChart(
      d, size.width(), size.height(),
      [&fm](const Text& t) { return fm.horizontalAdvance(ToQString(t)); },
      fm.height());
}

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
  // The white fill covers the whole widget, so nothing behind it needs painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartWidget::SetData(const ChartData& chart) {
  data_ = chart;
  update();
}

void ChartWidget::paintEvent(QPaintEvent*) {
  ++paints_;
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setFont(font());
  const QFontMetrics fm(font());
  // A message, or series with no points, gets only a framed plot area with centred text and never
  // reaches the layout.
  if (!data_.message.empty() || !HasPoints(data_)) {
    const Rect a = ChartPlotArea(width(), height());
    PaintMessage(p, data_, QRect(a.left, a.top, a.width, a.height));
    return;
  }
  const ChartLayout layout = LayOutChart(data_, size(), fm);
  const Placed l = Place(layout);
  // A plot squeezed below 2 pixels either way leaves only the white background.
  if (l.plot.width() < 2 || l.plot.height() < 2) return;
  const Mapping m = MapOf(data_, l);
  PaintValueGrid(p, l, m, fm);
  PaintAttemptGrid(p, l, m, fm);
  PaintAxes(p, data_, l);
  PaintSeries(p, data_, m);
  PaintMark(p, data_, layout);
  PaintLegend(p, data_, l);
}

void ChartWidget::mousePressEvent(QMouseEvent* e) {
  QWidget::mousePressEvent(e);
  // Only left clicks count, and only when a handler is set and no message is shown.
  if (e->button() != Qt::LeftButton || !on_click || !data_.message.empty())
    return;
  const QPoint at = e->position().toPoint();
  const ChartLayout l = LayOutChart(data_, size(), QFontMetrics(font()));
  // A click counts within 8 pixels of a dot, and the dot's x is rounded to an int for on_click.
  if (const auto dot = DotNear(data_, l, at.x(), at.y(), 8))
    on_click(static_cast<int>(std::lround(dot->x)));
}

}  // namespace velquist
