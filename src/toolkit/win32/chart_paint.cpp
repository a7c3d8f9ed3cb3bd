// The trend chart drawn with GDI: laid out by the rules every toolkit
// shares (in designed pixels), drawn in the window's real pixels.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "toolkit/chart_layout.h"
#include "toolkit/win32/fonts.h"
#include "toolkit/win32/views.h"
#include "toolkit/win32/win32_text.h"

namespace velquist {

namespace {

const COLORREF kAxis = RGB(0x60, 0x60, 0x60);
const COLORREF kGrid = RGB(0xE6, 0xE6, 0xE6);
const COLORREF kLabel = RGB(0x40, 0x40, 0x40);

// Single-line text inside r, with & printed as itself rather than as a mnemonic underline; r is a
// copy, so a braced temporary can be passed and its address handed to DrawTextW.
void DrawLabel(HDC dc, const std::wstring& t, RECT r, UINT flags) {
  DrawTextW(dc, t.c_str(), static_cast<int>(t.size()), &r,
            flags | DT_NOPREFIX | DT_SINGLELINE);
}

// Draws with whatever pen is selected into dc; LineTo leaves out the end point itself.
void Line(HDC dc, int x0, int y0, int x1, int y1) {
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
}

// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int Round(double v) { return static_cast<int>(std::lround(v)); }

// A pen that the caller deletes; round ends and joins.
HPEN Pen(COLORREF c, int width) {
  // A geometric pen takes its colour from a brush description; the width is raised to 1, so a
  // width that scales down to 0 still draws.
  LOGBRUSH b{BS_SOLID, c, 0};
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                      std::max(1, width), &b, 0, nullptr);
}

// Designed pixels to the window's.
struct Scale {
  // At 96 dpi designed and real pixels are the same; at 144 dpi, 10 designed pixels become 15.
  int dpi;
  int operator()(int v) const { return ScaleTo(v, dpi); }
  // Kept fractional, so radii such as 4.5 are rounded only once they reach final pixels.
  double operator()(double v) const { return v * dpi / 96.0; }
  // Scales both corners rather than the width and height, so rectangles that touch still touch
  // after rounding.
  RECT operator()(const Rect& r) const {
    return {ScaleTo(r.left, dpi), ScaleTo(r.top, dpi),
            ScaleTo(r.left + r.width, dpi), ScaleTo(r.top + r.height, dpi)};
  }
};

// Data to the window's pixels on the plot.
struct Mapping {
  RECT plot;
  double x_lo, x_hi, y_lo, y_hi;
  // Linear: x_lo lands on plot.left and x_hi on plot.right; with x from 1 to 11 over a plot from 0
  // to 200, x = 6 lands at 100. x_hi must differ from x_lo.
  double X(double x) const {
    return plot.left + (x - x_lo) / (x_hi - x_lo) * (plot.right - plot.left);
  }
  // Turned over because window y grows downward: y_lo lies on plot.bottom and y_hi on plot.top.
  double Y(double y) const {
    return plot.bottom - (y - y_lo) / (y_hi - y_lo) * (plot.bottom - plot.top);
  }
};

// A light line across the plot at each value tick, with its text right-aligned to end 6 designed
// pixels left of the plot and centred on the line over one text height lh.
void DrawValueGrid(HDC dc, const ChartLayout& l, const Mapping& m,
                   const Scale& s, int lh) {
  for (double v : ValueTicks(l.axis)) {
    const int y = Round(m.Y(v));
    SetDCPenColor(dc, kGrid);
    Line(dc, m.plot.left, y, m.plot.right, y);
    SetTextColor(dc, kLabel);
    DrawLabel(dc, WideFromGbk(TickText(v, l.axis)),
              {0, y - lh / 2, m.plot.left - s(6), y + lh - lh / 2},
              DT_RIGHT | DT_VCENTER);
  }
}

// Attempt numbers: whole, round, about 80 designed pixels apart.
void DrawAttemptGrid(HDC dc, const ChartLayout& l, const Mapping& m,
                     const Scale& s, int lh) {
  // Asks for one label per 80 designed pixels: a 400-pixel plot over attempts 1 to 101 asks
  // NiceStep for a step near 100 / 5 = 20. A plot under 80 pixels counts as one span, and the step
  // is never below 1.
  const double step = std::max(
      1.0, NiceStep((m.x_hi - m.x_lo) / std::max(1, l.plot.width / 80)));
  // Starts at the first multiple of step at or after x_lo; values below 1 are skipped, so no line
  // is drawn at attempt 0.
  for (double v = std::ceil(m.x_lo / step) * step; v <= m.x_hi; v += step) {
    if (v < 1) continue;
    const int x = Round(m.X(v));
    SetDCPenColor(dc, kGrid);
    Line(dc, x, m.plot.top, x, m.plot.bottom);
    SetDCPenColor(dc, kAxis);
    // A short tick below the bottom axis at each labelled attempt.
    Line(dc, x, m.plot.bottom, x, m.plot.bottom + s(4));
    SetTextColor(dc, kLabel);
    wchar_t buf[32];
    // %.0f prints the attempt as a whole number without a decimal point.
    std::swprintf(buf, 32, L"%.0f", v);
    DrawLabel(
        dc, buf,
        {x - s(60), m.plot.bottom + s(5), x + s(60), m.plot.bottom + s(5) + lh},
        DT_CENTER | DT_TOP);
  }
}

// Points in one pixel column are drawn as one bar from the lowest to the
// highest, which is what their dots would cover.
void DrawDots(HDC dc, const ChartData& data, const ChartSeries& series,
              const Mapping& m, const Scale& s) {
  // Fewer than one point per six pixel columns counts as sparse and gets larger dots: 30 points on
  // a 300-pixel plot (180 < 300) draw 5-pixel dots, while 60 points (360) draw 3-pixel ones.
  const bool sparse =
      static_cast<int>(series.points.size()) * 6 < (m.plot.right - m.plot.left);
  HPEN pen = Pen(Ref(series.colour), s(sparse ? 5 : 3));
  HGDIOBJ old = SelectObject(dc, pen);
  size_t i = 0;
  while (i < series.points.size()) {
    const auto& pts = series.points;
    if (ChartDotBelow(data, pts[i])) {  // marked on the bottom edge
      ++i;
      continue;
    }
    const int column = static_cast<int>(std::floor(m.X(pts[i].x)));
    double lo = pts[i].y, hi = lo;
    size_t j = i + 1;
    // Only consecutive points are merged into a bar; a later point back in the same column starts
    // a bar of its own.
    while (j < pts.size() && !ChartDotBelow(data, pts[j]) &&
           static_cast<int>(std::floor(m.X(pts[j].x))) == column) {
      lo = std::min(lo, pts[j].y);
      hi = std::max(hi, pts[j].y);
      ++j;
    }
    // A geometric pen draws a round dot for a line of no length.
    const int x = Round(m.X(pts[i].x));
    // Runs from the highest value down to the lowest; when lo equals hi it is a single round dot.
    Line(dc, x, Round(m.Y(hi)), x, Round(m.Y(lo)));
    i = j;
  }
  // The old pen is put back before the new one is deleted, because a pen still selected into a DC
  // cannot be deleted.
  SelectObject(dc, old);
  DeleteObject(pen);
}

void DrawLine(HDC dc, const ChartSeries& series, const Mapping& m,
              const Scale& s) {
  const auto& pts = series.points;
  if (pts.size() == 1) {
    // A series that has only just begun is a ring, which a single time's
    // dot on the same spot does not hide.
    HPEN pen = Pen(Ref(series.colour), s(2));
    HGDIOBJ old = SelectObject(dc, pen);
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    // The ring's radius is 4.5 designed pixels, larger than either dot size, so a dot on the same
    // spot leaves the ring showing.
    const double x = m.X(pts[0].x), y = m.Y(pts[0].y), r = s(4.5);
    // +1 because Ellipse leaves out the right and bottom edges of its box, which keeps the ring
    // even on all sides.
    Ellipse(dc, Round(x - r), Round(y - r), Round(x + r) + 1, Round(y + r) + 1);
    SelectObject(dc, old_brush);
    SelectObject(dc, old);
    DeleteObject(pen);
    return;
  }
  // At most two vertices per point, which is what a step line needs.
  std::vector<POINT> line;
  line.reserve(2 * pts.size());
  auto add = [&](double x, double y) {
    line.push_back({Round(m.X(x)), Round(m.Y(y))});
  };
  add(pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) {
    // A step holds the previous value up to the new x and then rises or falls there, so every
    // point after the first adds two vertices.
    if (series.style == SeriesStyle::kSteps) add(pts[i].x, pts[i - 1].y);
    add(pts[i].x, pts[i].y);
  }
  // When there are more vertices than pixel columns, for example 500 points on a 300-pixel plot,
  // the line uses a plain one-pixel pen instead of the scaled round one.
  const bool dense = static_cast<int>(line.size()) > m.plot.right - m.plot.left;
  const double width = series.style == SeriesStyle::kSteps ? 2.0 : 1.6;
  HPEN pen = dense ? CreatePen(PS_SOLID, 1, Ref(series.colour))
                   : Pen(Ref(series.colour), Round(s(width)));
  HGDIOBJ old = SelectObject(dc, pen);
  Polyline(dc, line.data(), static_cast<int>(line.size()));
  SelectObject(dc, old);
  DeleteObject(pen);
}

// Dots above the axis's top and below the data's low end are cut off: a ▲
// at the top edge or a ▼ at the bottom edge shows where each column of them
// lies.
void DrawCutOffMarks(HDC dc, const ChartData& data, const ChartSeries& series,
                     const Mapping& m, const Scale& s) {
  const Colour c = series.colour;
  HPEN pen = CreatePen(
      PS_SOLID, 1, RGB(c.red * 10 / 16, c.green * 10 / 16, c.blue * 10 / 16));
  HBRUSH brush = CreateSolidBrush(Ref(c));
  HGDIOBJ old_pen = SelectObject(dc, pen);
  HGDIOBJ old_brush = SelectObject(dc, brush);
  // -1 is no column, so the first mark on each edge is always drawn. After that, a mark in the
  // same column as the previous one on that edge is skipped.
  int last_top = -1, last_bottom = -1;
  for (const ChartPoint& pt : series.points) {
    // Above means past the axis's top value; whether a point counts as below is left to
    // ChartDotBelow.
    const bool above = pt.y > m.y_hi, below = ChartDotBelow(data, pt);
    if (!above && !below) continue;
    const int column = Round(m.X(pt.x));
    int& last = above ? last_top : last_bottom;
    if (column == last) continue;
    last = column;
    // The tip on the edge, the base inside the plot.
    const int edge = above ? m.plot.top - 1 : m.plot.bottom + 1;
    // The base lies 7 designed pixels from the tip, toward the inside of the plot.
    const int base = above ? edge + s(7) : edge - s(7);
    POINT tri[3] = {
        {column, edge}, {column - s(4), base}, {column + s(4), base}};
    Polygon(dc, tri, 3);
  }
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(brush);
  DeleteObject(pen);
}

void DrawLegend(HDC dc, const ChartData& data, const ChartLayout& l,
                const Scale& s) {
  // Stops at the shorter of the series and the laid-out legend boxes, so any series without a box
  // gets no legend entry.
  for (size_t i = 0; i < data.series.size() && i < l.legend.size(); ++i) {
    const ChartSeries& series = data.series[i];
    const RECT r = s(l.legend[i]);
    const int mid = (r.top + r.bottom) / 2;
    // Dot series show a small filled dot; line and step series show a short line.
    if (series.style == SeriesStyle::kDots) {
      HBRUSH brush = CreateSolidBrush(Ref(series.colour));
      HGDIOBJ old_brush = SelectObject(dc, brush);
      HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
      const int cx = r.left + s(9), rad = s(3);
      Ellipse(dc, cx - rad, mid - rad, cx + rad + 1, mid + rad + 1);
      SelectObject(dc, old_pen);
      SelectObject(dc, old_brush);
      DeleteObject(brush);
    } else {
      HPEN pen = Pen(Ref(series.colour), s(2));
      HGDIOBJ old = SelectObject(dc, pen);
      Line(dc, r.left + s(2), mid, r.left + s(16), mid);
      SelectObject(dc, old);
      DeleteObject(pen);
    }
    SetTextColor(dc, kLabel);
    // The name starts after the symbol's width, kChartLegendSymbol, whatever symbol was drawn.
    DrawLabel(dc, WideFromGbk(series.name),
              {r.left + s(kChartLegendSymbol), r.top, r.right, r.bottom},
              DT_LEFT | DT_VCENTER);
  }
}

// The selected point: a ring where it is drawn (or its edge mark is).
void DrawMark(HDC dc, const ChartData& data, const ChartLayout& l,
              const Scale& s) {
  if (!data.has_mark) return;
  // PixelOf gives the spot in designed pixels, which are scaled here like everything else.
  const ChartPixel px = PixelOf(data, l, data.mark);
  HPEN pen = Pen(RGB(0xD0, 0x20, 0x20), s(2));
  HGDIOBJ old = SelectObject(dc, pen);
  HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  const double x = s(px.x), y = s(px.y), r = s(7.0);
  Ellipse(dc, Round(x - r), Round(y - r), Round(x + r) + 1, Round(y + r) + 1);
  SelectObject(dc, old_brush);
  SelectObject(dc, old);
  DeleteObject(pen);
}

void DrawPlot(HDC dc, const ChartData& data, const ChartLayout& l,
              const Scale& s, int lh) {
  // When x_max is not above x_min, for example with a single attempt, the range is widened to one,
  // so Mapping never divides by zero.
  const double x_hi = data.x_max > data.x_min ? data.x_max : data.x_min + 1;
  const Mapping m{s(l.plot), data.x_min, x_hi, l.axis.lo, l.axis.hi};
  DrawValueGrid(dc, l, m, s, lh);
  DrawAttemptGrid(dc, l, m, s, lh);
  SetDCPenColor(dc, kAxis);
  Line(dc, m.plot.left, m.plot.top, m.plot.left, m.plot.bottom);
  Line(dc, m.plot.left, m.plot.bottom, m.plot.right, m.plot.bottom);
  SetTextColor(dc, kLabel);
  DrawLabel(dc, WideFromGbk(data.y_title), s(l.y_title), DT_LEFT | DT_VCENTER);
  DrawLabel(dc, WideFromGbk(data.x_title), s(l.x_title), DT_RIGHT | DT_VCENTER);
  // Lines first and dots over them, so no single time hides under a line.
  const int pad = s(3);
  HRGN clip = CreateRectRgn(m.plot.left - pad, m.plot.top - pad,
                            m.plot.right + pad, m.plot.bottom + pad);
  SelectClipRgn(dc, clip);
  for (const ChartSeries& series : data.series)
    if (!series.points.empty() && series.style != SeriesStyle::kDots)
      DrawLine(dc, series, m, s);
  for (const ChartSeries& series : data.series)
    if (!series.points.empty() && series.style == SeriesStyle::kDots)
      DrawDots(dc, data, series, m, s);
  // Unclipped again before the edge marks, whose tips lie one pixel outside the plot, and before
  // the mark ring, whose 7-pixel radius can reach past it.
  SelectClipRgn(dc, nullptr);
  DeleteObject(clip);
  for (const ChartSeries& series : data.series)
    if (series.style == SeriesStyle::kDots)
      DrawCutOffMarks(dc, data, series, m, s);
  DrawMark(dc, data, l, s);
  DrawLegend(dc, data, l, s);
}

// Laid out in designed pixels, as the logic counts the plot's columns.
ChartLayout LayOutIn(HDC dc, const ChartData& data, int width, int height,
                     int dpi, int lh) {
  // Text widths are measured in the real font and scaled back to designed pixels, so drawing and
  // ChartDotAt lay out the same window the same way.
  return LayOutChart(
      data, width, height,
      [dc, dpi](const Text& t) {
        const std::wstring w = WideFromGbk(t);
        SIZE size{};
        GetTextExtentPoint32W(dc, w.c_str(), static_cast<int>(w.size()), &size);
        return ScaleFrom(size.cx, dpi);
      },
      ScaleFrom(lh, dpi));
}

}  // namespace

// Puts back the font, pen and brush it selects into dc; the background mode, the text colour and
// the DC pen colour are left as set here.
void DrawChart(HDC dc, const RECT& r, const ChartData& data, HFONT font,
               int dpi) {
  const Scale s{dpi};
  HGDIOBJ old_font = SelectObject(dc, font);
  HGDIOBJ old_pen = SelectObject(dc, GetStockObject(DC_PEN));
  HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  SetBkMode(dc, TRANSPARENT);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  const int lh = tm.tmHeight;
  // Only r.right and r.bottom are used, as the size, so the chart is drawn from the dc's origin.
  const int width = ScaleFrom(r.right, dpi), height = ScaleFrom(r.bottom, dpi);
  bool any_points = false;
  for (const ChartSeries& series : data.series)
    any_points |= !series.points.empty();
  // A message, or no points in any series, draws only the plot frame with the message centred in
  // it; an empty message leaves the frame blank.
  if (!data.message.empty() || !any_points) {
    const RECT plot = s(ChartPlotArea(width, height));
    SetDCPenColor(dc, kAxis);
    Rectangle(dc, plot.left, plot.top, plot.right, plot.bottom);
    SetTextColor(dc, kLabel);
    DrawLabel(dc, WideFromGbk(data.message), plot, DT_CENTER | DT_VCENTER);
  } else {
    const ChartLayout l = LayOutIn(dc, data, width, height, dpi, lh);
    // A plot narrower or shorter than 2 designed pixels is not drawn at all.
    if (l.plot.width >= 2 && l.plot.height >= 2) DrawPlot(dc, data, l, s, lh);
  }
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  SelectObject(dc, old_font);
}

std::optional<ChartPoint> ChartDotAt(HWND hwnd, const ChartData& data,
                                     HFONT font, int dpi, int x, int y) {
  // No dot can be picked while the chart shows a message instead of its data.
  if (!data.message.empty()) return std::nullopt;
  RECT r;
  GetClientRect(hwnd, &r);
  // A DC for the window, used only to measure text for the layout and released before returning.
  HDC dc = GetDC(hwnd);
  HGDIOBJ old_font = SelectObject(dc, font);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  const ChartLayout l = LayOutIn(dc, data, ScaleFrom(r.right, dpi),
                                 ScaleFrom(r.bottom, dpi), dpi, tm.tmHeight);
  SelectObject(dc, old_font);
  ReleaseDC(hwnd, dc);
  // The click comes in window pixels and is scaled back to the designed pixels the layout uses.
  return DotNear(data, l, ScaleFrom(x, dpi), ScaleFrom(y, dpi), 8);
}

}  // namespace velquist
