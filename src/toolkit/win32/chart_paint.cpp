// The trend chart drawn with GDI, in the same layout as the Qt toolkit's.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "toolkit/win32/fonts.h"
#include "toolkit/win32/views.h"
#include "toolkit/win32/win32_internal.h"
#include "toolkit/win32/win32_text.h"

namespace velquist {

namespace {

const COLORREF kAxis = RGB(0x60, 0x60, 0x60);
const COLORREF kGrid = RGB(0xE6, 0xE6, 0xE6);
const COLORREF kLabel = RGB(0x40, 0x40, 0x40);

double NiceStep(double raw) {
  if (!(raw > 0) || !std::isfinite(raw)) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw * (1 - 1e-9)) return m * power;
  return 10 * power;
}

// Enough decimals to tell two ticks `step` apart.
int Decimals(double step) {
  if (step >= 1) return 0;
  return std::min(3, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
}

std::wstring Number(double v, int decimals) {
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.*f", decimals, v);
  return buf;
}

void DrawLabel(HDC dc, const std::wstring& t, RECT r, UINT flags) {
  DrawTextW(dc, t.c_str(), static_cast<int>(t.size()), &r,
            flags | DT_NOPREFIX | DT_SINGLELINE);
}

void Line(HDC dc, int x0, int y0, int x1, int y1) {
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
}

// A pen that the caller deletes; round ends and joins.
HPEN Pen(COLORREF c, int width) {
  LOGBRUSH b{BS_SOLID, c, 0};
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                      std::max(1, width), &b, 0, nullptr);
}

struct Axes {
  RECT plot;
  double x_lo, x_hi, y_lo, y_hi;
  double X(double x) const {
    return plot.left + (x - x_lo) / (x_hi - x_lo) * (plot.right - plot.left);
  }
  double Y(double y) const {
    return plot.bottom - (y - y_lo) / (y_hi - y_lo) * (plot.bottom - plot.top);
  }
};

void DrawSeries(HDC dc, const ChartSeries& s, const Axes& a, int dpi) {
  const int plot_width = a.plot.right - a.plot.left;
  if (s.style == SeriesStyle::kDots) {
    // Points in one pixel column make one bar from the lowest to the
    // highest, which is what their dots would cover.
    const bool sparse = static_cast<int>(s.points.size()) * 6 < plot_width;
    HPEN pen = Pen(Ref(s.colour), ScaleTo(sparse ? 5 : 3, dpi));
    HGDIOBJ old = SelectObject(dc, pen);
    size_t i = 0;
    while (i < s.points.size()) {
      const int column = static_cast<int>(std::floor(a.X(s.points[i].x)));
      double lo = s.points[i].y, hi = lo;
      size_t j = i + 1;
      while (j < s.points.size() &&
             static_cast<int>(std::floor(a.X(s.points[j].x))) == column) {
        lo = std::min(lo, s.points[j].y);
        hi = std::max(hi, s.points[j].y);
        ++j;
      }
      const int x = static_cast<int>(std::lround(a.X(s.points[i].x)));
      const int top = static_cast<int>(std::lround(a.Y(hi)));
      const int bottom = static_cast<int>(std::lround(a.Y(lo)));
      // A geometric pen draws a round dot for a line of no length.
      MoveToEx(dc, x, top, nullptr);
      LineTo(dc, x, bottom);
      i = j;
    }
    SelectObject(dc, old);
    DeleteObject(pen);
    return;
  }
  std::vector<POINT> line;
  line.reserve(2 * s.points.size());
  auto add = [&](double x, double y) {
    line.push_back({static_cast<LONG>(std::lround(a.X(x))),
                    static_cast<LONG>(std::lround(a.Y(y)))});
  };
  add(s.points[0].x, s.points[0].y);
  for (size_t i = 1; i < s.points.size(); ++i) {
    if (s.style == SeriesStyle::kSteps) add(s.points[i].x, s.points[i - 1].y);
    add(s.points[i].x, s.points[i].y);
  }
  const bool dense = static_cast<int>(line.size()) > plot_width;
  HPEN pen = dense ? CreatePen(PS_SOLID, 1, Ref(s.colour))
                   : Pen(Ref(s.colour), ScaleTo(2, dpi));
  HGDIOBJ old = SelectObject(dc, pen);
  Polyline(dc, line.data(), static_cast<int>(line.size()));
  SelectObject(dc, old);
  DeleteObject(pen);
}

void DrawLegend(HDC dc, const ChartData& data, const RECT& plot, int dpi,
                int line_height) {
  int x = plot.right;
  const int y = (plot.top - line_height) / 2 + ScaleTo(2, dpi);
  for (auto it = data.series.rbegin(); it != data.series.rend(); ++it) {
    const std::wstring name = WideFromGbk(it->name);
    SIZE size{};
    GetTextExtentPoint32W(dc, name.c_str(), static_cast<int>(name.size()),
                          &size);
    x -= size.cx;
    SetTextColor(dc, kLabel);
    DrawLabel(dc, name, {x, y, x + size.cx, y + line_height}, DT_VCENTER);
    x -= ScaleTo(22, dpi);
    const int mid = y + line_height / 2;
    HPEN pen = Pen(Ref(it->colour),
                   ScaleTo(it->style == SeriesStyle::kDots ? 6 : 2, dpi));
    HGDIOBJ old = SelectObject(dc, pen);
    if (it->style == SeriesStyle::kDots)
      Line(dc, x + ScaleTo(9, dpi), mid, x + ScaleTo(9, dpi), mid);
    else
      Line(dc, x + ScaleTo(2, dpi), mid, x + ScaleTo(16, dpi), mid);
    SelectObject(dc, old);
    DeleteObject(pen);
    x -= ScaleTo(14, dpi);
  }
}

}  // namespace

void DrawChart(HDC dc, const RECT& r, const ChartData& data, HFONT font,
               int dpi) {
  // The plot area is laid out in designed pixels, like the logic's.
  const Rect a =
      ChartPlotArea(ScaleFrom(r.right, dpi), ScaleFrom(r.bottom, dpi));
  const RECT plot{ScaleTo(a.left, dpi), ScaleTo(a.top, dpi),
                  ScaleTo(a.left + a.width, dpi),
                  ScaleTo(a.top + a.height, dpi)};
  if (plot.right - plot.left < 2 || plot.bottom - plot.top < 2) return;
  HGDIOBJ old_font = SelectObject(dc, font);
  HGDIOBJ old_pen = SelectObject(dc, GetStockObject(DC_PEN));
  HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  SetBkMode(dc, TRANSPARENT);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  const int lh = tm.tmHeight;

  bool any_points = false;
  for (const ChartSeries& s : data.series) any_points |= !s.points.empty();
  if (!data.message.empty() || !any_points) {
    SetDCPenColor(dc, kAxis);
    Rectangle(dc, plot.left, plot.top, plot.right, plot.bottom);
    SetTextColor(dc, kLabel);
    DrawLabel(dc, WideFromGbk(data.message), plot, DT_CENTER | DT_VCENTER);
  } else {
    Axes ax{plot, data.x_min, data.x_max, data.y_min, data.y_max};
    if (!(ax.x_hi > ax.x_lo)) ax.x_hi = ax.x_lo + 1;
    if (!(ax.y_hi > ax.y_lo)) {
      ax.y_lo -= 1;
      ax.y_hi += 1;
    }
    // Round value ticks about 40 designed pixels apart, the range widened.
    const int plot_h = ScaleFrom(plot.bottom - plot.top, dpi);
    const int plot_w = ScaleFrom(plot.right - plot.left, dpi);
    const double y_step =
        NiceStep((ax.y_hi - ax.y_lo) / std::max(1, plot_h / 40));
    ax.y_lo = std::floor(ax.y_lo / y_step + 1e-9) * y_step;
    ax.y_hi = std::ceil(ax.y_hi / y_step - 1e-9) * y_step;
    const int decimals = Decimals(y_step);
    for (int i = 0;; ++i) {
      const double v = ax.y_lo + i * y_step;
      if (v > ax.y_hi + y_step * 1e-6) break;
      const int y = static_cast<int>(std::lround(ax.Y(v)));
      SetDCPenColor(dc, kGrid);
      Line(dc, plot.left, y, plot.right, y);
      SetTextColor(dc, kLabel);
      DrawLabel(dc, Number(std::abs(v) < y_step * 1e-6 ? 0.0 : v, decimals),
                {0, y - lh / 2, plot.left - ScaleTo(6, dpi), y + lh - lh / 2},
                DT_RIGHT | DT_VCENTER);
    }
    // Attempt numbers: whole, round, about 80 designed pixels apart.
    const double x_step =
        std::max(1.0, NiceStep((ax.x_hi - ax.x_lo) / std::max(1, plot_w / 80)));
    for (double v = std::ceil(ax.x_lo / x_step) * x_step; v <= ax.x_hi;
         v += x_step) {
      if (v < 1) continue;
      const int x = static_cast<int>(std::lround(ax.X(v)));
      SetDCPenColor(dc, kGrid);
      Line(dc, x, plot.top, x, plot.bottom);
      SetDCPenColor(dc, kAxis);
      Line(dc, x, plot.bottom, x, plot.bottom + ScaleTo(4, dpi));
      SetTextColor(dc, kLabel);
      const int half = ScaleTo(40, dpi);
      DrawLabel(dc, Number(v, 0),
                {x - half, plot.bottom + ScaleTo(5, dpi), x + half,
                 plot.bottom + ScaleTo(5, dpi) + lh},
                DT_CENTER | DT_TOP);
    }
    SetDCPenColor(dc, kAxis);
    Line(dc, plot.left, plot.top, plot.left, plot.bottom);
    Line(dc, plot.left, plot.bottom, plot.right, plot.bottom);
    SetTextColor(dc, kLabel);
    DrawLabel(dc, WideFromGbk(data.y_title),
              {ScaleTo(4, dpi), ScaleTo(4, dpi), ScaleTo(204, dpi),
               ScaleTo(4, dpi) + lh},
              DT_LEFT | DT_VCENTER);
    const int title_top = plot.bottom + ScaleTo(6, dpi) + lh;
    DrawLabel(dc, WideFromGbk(data.x_title),
              {plot.left, title_top, plot.right, title_top + lh},
              DT_RIGHT | DT_VCENTER);
    const int pad = ScaleTo(3, dpi);
    HRGN clip = CreateRectRgn(plot.left - pad, plot.top - pad, plot.right + pad,
                              plot.bottom + pad);
    SelectClipRgn(dc, clip);
    for (const ChartSeries& s : data.series)
      if (!s.points.empty()) DrawSeries(dc, s, ax, dpi);
    SelectClipRgn(dc, nullptr);
    DeleteObject(clip);
    DrawLegend(dc, data, plot, dpi, lh);
  }
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  SelectObject(dc, old_font);
}

}  // namespace velquist
