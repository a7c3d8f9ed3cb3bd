// The trend chart's rules, checked on what it paints: a value axis of round
// steps that never goes below zero, labels that keep every digit, a legend
// clear of the axis title and the plot, dots over lines, a series of one
// point still drawn, and slips marked at the top edge.
#include "toolkit/qt/chart_widget.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

namespace velquist {
namespace {

const QColor kDot(0x20, 0xA0, 0x20);
const QColor kLine(0x20, 0x20, 0xC0);

ChartSeries Series(const char* name, SeriesStyle style, QColor colour,
                   std::vector<ChartPoint> points) {
  return {
      name,
      style,
      {static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
       static_cast<uint8_t>(colour.blue())},
      std::move(points)};
}

ChartData Data(double y_min, double y_max, std::vector<ChartSeries> series) {
  ChartData d;
  d.x_title = "attempt";
  d.y_title = "seconds";
  d.x_min = 0;
  d.x_max = 21;
  d.y_min = y_min;
  d.y_max = y_max;
  d.series = std::move(series);
  return d;
}

QImage Paint(const ChartData& d, int width = 600, int height = 360) {
  ChartWidget w(nullptr);
  w.resize(width, height);
  w.SetData(d);
  return w.grab().toImage();
}

bool Near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue()) <
         60;
}

int CountNear(const QImage& image, const QRect& r, QColor colour) {
  int count = 0;
  for (int y = std::max(0, r.top());
       y <= std::min(image.height() - 1, r.bottom()); ++y)
    for (int x = std::max(0, r.left());
         x <= std::min(image.width() - 1, r.right()); ++x)
      if (Near(image.pixelColor(x, y), colour)) ++count;
  return count;
}

// The layout the widget paints by, in Qt's rectangles.
struct Placed {
  QRect plot;
  ValueAxis axis;
  QRect y_title;
  std::vector<QRect> legend;
};

Placed Layout(const ChartData& d, int width = 600, int height = 360) {
  ChartWidget w(nullptr);
  const ChartLayout l =
      LayOutChart(d, QSize(width, height), QFontMetrics(w.font()));
  auto q = [](const Rect& r) {
    return QRect(r.left, r.top, r.width, r.height);
  };
  Placed out{q(l.plot), l.axis, q(l.y_title), {}};
  for (const Rect& r : l.legend) out.legend.push_back(q(r));
  return out;
}

// Steps of 1, 2 or 5 times a power of ten, none finer than 0.1 s; a range
// of times near zero starts at 0, not below.
TEST(ChartAxisTest, RoundStepsNeverBelowZero) {
  struct Case {
    double y_min, y_max;
    int height;
  };
  for (const Case& c :
       {Case{5.23, 5.23, 300}, Case{0.05, 0.05, 300}, Case{0.0, 0.02, 300},
        Case{4.9, 5.1, 600}, Case{3.2, 61.0, 300}, Case{10000, 12500, 300},
        Case{0.8, 9.7, 40}}) {
    SCOPED_TRACE(::testing::Message() << c.y_min << ".." << c.y_max);
    const ValueAxis a = FitValueAxis(c.y_min, c.y_max, c.height);
    EXPECT_GE(a.step, 0.1 - 1e-12);
    const double mantissa =
        a.step / std::pow(10, std::floor(std::log10(a.step)));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 ||
                std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9)
        << a.step;
    EXPECT_GE(a.lo, 0);
    EXPECT_LE(a.lo, c.y_min + 1e-9);
    EXPECT_GE(a.hi, c.y_max - 1e-9);
    EXPECT_GE(a.hi - a.lo, 0.5 - 1e-9);
    EXPECT_EQ(a.decimals, a.step >= 1 ? 0 : 1);
  }
  // A single time: tenths, around it.
  const ValueAxis one = FitValueAxis(5.23, 5.23, 300);
  EXPECT_DOUBLE_EQ(one.step, 0.1);
  EXPECT_NEAR(one.lo, 4.9, 1e-9);
  EXPECT_NEAR(one.hi, 5.5, 1e-9);
}

// Times of hours: every digit of every value label is painted inside the
// widget, and the plot starts right of the widest label.
TEST(ChartPaintTest, ValueLabelsKeepEveryDigit) {
  const ChartData d =
      Data(99990, 123456,
           {Series("t", SeriesStyle::kDots, kDot, {{1, 99990}, {20, 123456}})});
  const QImage image = Paint(d);
  const Placed l = Layout(d);
  EXPECT_GT(
      l.plot.left(),
      QFontMetrics(ChartWidget(nullptr).font()).horizontalAdvance("123456"));
  // Nothing but white in the first two pixel columns: no label is cut.
  EXPECT_EQ(CountNear(image, QRect(0, 0, 2, image.height()), Qt::white),
            2 * image.height());
  EXPECT_GT(CountNear(image,
                      QRect(0, l.plot.top() - 8, l.plot.left() - 4,
                            l.plot.height() + 16),
                      QColor(0x40, 0x40, 0x40)),
            20);
}

// A legend too long for the row of the axis title goes into rows of its own
// above the plot: it covers neither the title nor the plot, and is painted.
TEST(ChartPaintTest, LegendNeverCoversTheTitleOrThePlot) {
  for (int width : {700, 360, 200}) {
    SCOPED_TRACE(width);
    const ChartData d =
        Data(1, 9,
             {Series("single times", SeriesStyle::kDots, kDot, {{1, 2}}),
              Series("average of 5", SeriesStyle::kLine, kLine, {{1, 3}}),
              Series("average of 12", SeriesStyle::kLine, kLine, {{1, 4}}),
              Series("best so far", SeriesStyle::kSteps, kLine, {{1, 1}})});
    const Placed l = Layout(d, width, 300);
    ASSERT_EQ(l.legend.size(), 4u);
    for (const QRect& r : l.legend) {
      EXPECT_FALSE(r.intersects(l.y_title));
      EXPECT_LT(r.bottom(), l.plot.top() - QFontMetrics(QFont()).height() / 2);
      EXPECT_GE(r.left(), 0);
    }
    for (size_t i = 1; i < l.legend.size(); ++i)
      EXPECT_FALSE(l.legend[i].intersects(l.legend[i - 1]));
    const QImage image = Paint(d, width, 300);
    // The dot's symbol of the first entry.
    EXPECT_GT(CountNear(image, l.legend[0], kDot), 4);
  }
}

// A dot on a line shows the dot's colour; an average with a single point
// (ao12 at exactly 12 times) is still drawn.
TEST(ChartPaintTest, DotsOverLinesAndSinglePointSeriesShow) {
  const ChartData d =
      Data(1, 9,
           {Series("t", SeriesStyle::kDots, kDot, {{5, 5}, {12, 8}}),
            Series("avg", SeriesStyle::kLine, kLine, {{1, 5}, {10, 5}}),
            Series("ao12", SeriesStyle::kLine, QColor(0xC0, 0x20, 0xC0),
                   {{12, 3}})});
  const Placed l = Layout(d);
  const QImage image = Paint(d);
  auto at = [&](double x, double y) {
    const double px =
        l.plot.left() + (x - d.x_min) / (d.x_max - d.x_min) * l.plot.width();
    const double py =
        l.plot.top() + l.plot.height() -
        (y - l.axis.lo) / (l.axis.hi - l.axis.lo) * l.plot.height();
    return QPoint(static_cast<int>(std::lround(px)),
                  static_cast<int>(std::lround(py)));
  };
  EXPECT_TRUE(Near(image.pixelColor(at(5, 5)), kDot));
  const QPoint single = at(12, 3);
  EXPECT_GT(CountNear(image, QRect(single - QPoint(6, 6), QSize(13, 13)),
                      QColor(0xC0, 0x20, 0xC0)),
            10);
}

// A slip above the axis's top is marked at the top edge above its attempt,
// and the axis is not stretched to reach it.
TEST(ChartPaintTest, SlipsAboveTheAxisAreMarkedAtTheTop) {
  const ChartData d = Data(
      4, 6,
      {Series("t", SeriesStyle::kDots, kDot, {{3, 5}, {7, 60}, {9, 4.5}})});
  const Placed l = Layout(d);
  EXPECT_LT(l.axis.hi, 10);
  const QImage image = Paint(d);
  const int x =
      static_cast<int>(std::lround(l.plot.left() + 7.0 / 21 * l.plot.width()));
  EXPECT_GT(CountNear(image, QRect(x - 4, l.plot.top() - 1, 9, 8), kDot), 8);
  // No mark over an attempt within the axis.
  const int x3 =
      static_cast<int>(std::lround(l.plot.left() + 3.0 / 21 * l.plot.width()));
  EXPECT_EQ(CountNear(image, QRect(x3 - 4, l.plot.top() - 1, 9, 8), kDot), 0);
}

TEST(NiceStepTest, RoundStepsOfAtLeastTheGivenSize) {
  const std::pair<double, double> cases[] = {
      {0.3, 0.5}, {1, 1}, {1.2, 2}, {4, 5}, {7, 10}, {230, 500}, {0.013, 0.02}};
  for (const auto& [raw, step] : cases)
    EXPECT_DOUBLE_EQ(NiceStep(raw), step) << raw;
}

}  // namespace
}  // namespace velquist
