#include "toolkit/qt/chart_widget.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "toolkit/qt/qt_colours.h"
#include "toolkit/qt/qt_text.h"

namespace velquist {

namespace {

// Enough decimals to tell two ticks `step` apart.
int Decimals(double step) {
  if (step >= 1) return 0;
  return std::min(3, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
}

}  // namespace

double NiceStep(double raw) {
  if (!(raw > 0) || !std::isfinite(raw)) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw * (1 - 1e-9)) return m * power;
  return 10 * power;
}

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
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
  const Rect a = ChartPlotArea(width(), height());
  const QRect plot(a.left, a.top, a.width, a.height);
  if (plot.width() < 2 || plot.height() < 2) return;
  const QFontMetrics fm(font());
  const QColor axis_colour(0x60, 0x60, 0x60);
  const QColor grid_colour(0xE6, 0xE6, 0xE6);
  const QColor label_colour(0x40, 0x40, 0x40);

  bool any_points = false;
  for (const ChartSeries& s : data_.series) any_points |= !s.points.empty();
  if (!data_.message.empty() || !any_points) {
    p.setPen(axis_colour);
    p.drawRect(plot.adjusted(0, 0, -1, -1));
    p.setPen(label_colour);
    p.drawText(plot, Qt::AlignCenter, ToQString(data_.message));
    return;
  }

  // Value axis: round ticks about 40 pixels apart, the range widened to them.
  double y_lo = data_.y_min, y_hi = data_.y_max;
  if (!(y_hi > y_lo)) {
    y_lo -= 1;
    y_hi += 1;
  }
  const double y_step =
      NiceStep((y_hi - y_lo) / std::max(1, plot.height() / 40));
  y_lo = std::floor(y_lo / y_step + 1e-9) * y_step;
  y_hi = std::ceil(y_hi / y_step - 1e-9) * y_step;
  const double x_lo = data_.x_min;
  const double x_hi = data_.x_max > data_.x_min ? data_.x_max : x_lo + 1;
  auto px = [&](double x) {
    return plot.left() + (x - x_lo) / (x_hi - x_lo) * plot.width();
  };
  auto py = [&](double y) {
    return plot.top() + plot.height() -
           (y - y_lo) / (y_hi - y_lo) * plot.height();
  };

  // Grid and tick labels.
  p.setFont(font());
  const int y_decimals = Decimals(y_step);
  for (int i = 0;; ++i) {
    const double v = y_lo + i * y_step;
    if (v > y_hi + y_step * 1e-6) break;
    const int y = static_cast<int>(std::lround(py(v)));
    p.setPen(grid_colour);
    p.drawLine(plot.left(), y, plot.right(), y);
    p.setPen(label_colour);
    p.drawText(QRect(0, y - fm.height() / 2, plot.left() - 6, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter,
               QString::number(std::abs(v) < y_step * 1e-6 ? 0.0 : v, 'f',
                               y_decimals));
  }
  // Attempt numbers: whole, round, about 80 pixels apart.
  const double x_step =
      std::max(1.0, NiceStep((x_hi - x_lo) / std::max(1, plot.width() / 80)));
  for (double v = std::ceil(x_lo / x_step) * x_step; v <= x_hi; v += x_step) {
    if (v < 1) continue;
    const int x = static_cast<int>(std::lround(px(v)));
    p.setPen(grid_colour);
    p.drawLine(x, plot.top(), x, plot.bottom());
    p.setPen(axis_colour);
    p.drawLine(x, plot.bottom() + 1, x, plot.bottom() + 4);
    p.setPen(label_colour);
    p.drawText(QRect(x - 40, plot.bottom() + 5, 80, fm.height()),
               Qt::AlignHCenter | Qt::AlignTop, QString::number(v, 'f', 0));
  }
  p.setPen(axis_colour);
  p.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
  p.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());

  // Axis titles: values above their labels, attempts under theirs.
  p.setPen(label_colour);
  p.drawText(QRect(4, 4, 200, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
             ToQString(data_.y_title));
  p.drawText(QRect(plot.left(), plot.bottom() + 6 + fm.height(), plot.width(),
                   fm.height()),
             Qt::AlignRight | Qt::AlignVCenter, ToQString(data_.x_title));

  // Series, clipped to the plot.
  p.save();
  p.setClipRect(plot.adjusted(-3, -3, 3, 3));
  p.setRenderHint(QPainter::Antialiasing);
  for (const ChartSeries& s : data_.series) {
    if (s.points.empty()) continue;
    const QColor colour = ToQColor(s.colour);
    switch (s.style) {
      case SeriesStyle::kDots: {
        // Points in one pixel column are drawn as one bar from the lowest
        // to the highest, which is what their dots would cover.
        const bool sparse =
            static_cast<int>(s.points.size()) * 6 < plot.width();
        p.setPen(QPen(colour, sparse ? 5.0 : 3.0, Qt::SolidLine, Qt::RoundCap));
        QVector<QLineF> bars;
        QPolygonF dots;  // a line of no length would not be drawn
        bars.reserve(static_cast<qsizetype>(s.points.size()));
        size_t i = 0;
        while (i < s.points.size()) {
          const int column = static_cast<int>(std::floor(px(s.points[i].x)));
          double lo = s.points[i].y, hi = lo;
          size_t j = i + 1;
          while (j < s.points.size() &&
                 static_cast<int>(std::floor(px(s.points[j].x))) == column) {
            lo = std::min(lo, s.points[j].y);
            hi = std::max(hi, s.points[j].y);
            ++j;
          }
          const qreal x = px(s.points[i].x);
          if (hi > lo)
            bars.append(QLineF(x, py(hi), x, py(lo)));
          else
            dots.append(QPointF(x, py(lo)));
          i = j;
        }
        p.drawLines(bars);
        p.drawPoints(dots);
        break;
      }
      case SeriesStyle::kLine:
      case SeriesStyle::kSteps: {
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(2 * s.points.size()));
        line.append(QPointF(px(s.points[0].x), py(s.points[0].y)));
        for (size_t i = 1; i < s.points.size(); ++i) {
          if (s.style == SeriesStyle::kSteps)
            line.append(QPointF(px(s.points[i].x), py(s.points[i - 1].y)));
          line.append(QPointF(px(s.points[i].x), py(s.points[i].y)));
        }
        // A dense line is drawn one pixel wide: Qt draws those with its
        // fast stroker, wider ones through a path an order slower.
        const bool dense = line.size() > plot.width();
        QPen pen(colour,
                 dense ? 1.0 : (s.style == SeriesStyle::kSteps ? 2.0 : 1.6),
                 Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        pen.setCosmetic(dense);
        p.setPen(pen);
        p.drawPolyline(line);
        break;
      }
    }
  }
  p.restore();

  // Legend, right-aligned above the plot.
  int x = plot.right();
  const int y = (plot.top() - fm.height()) / 2 + 2;
  p.setRenderHint(QPainter::Antialiasing);
  for (auto it = data_.series.rbegin(); it != data_.series.rend(); ++it) {
    const QString name = ToQString(it->name);
    const int text_width = fm.horizontalAdvance(name);
    x -= text_width;
    p.setPen(label_colour);
    p.drawText(QRect(x, y, text_width, fm.height()), Qt::AlignVCenter, name);
    x -= 22;
    const QColor colour = ToQColor(it->colour);
    const int mid = y + fm.height() / 2;
    if (it->style == SeriesStyle::kDots) {
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawEllipse(QPointF(x + 9, mid), 3, 3);
      p.setBrush(Qt::NoBrush);
    } else {
      p.setPen(QPen(colour, 2));
      p.drawLine(x + 2, mid, x + 16, mid);
    }
    x -= 14;
  }
}

}  // namespace velquist
