/*
 * Holds the fixed palette and draws into a palette-indexed image stored row by row, pixel (x, y)
 * at y * width + x. FillRect clips and fills a half-open rectangle. Every other shape goes through
 * FillConvex: Line widens a segment into a quadrilateral, and Arrow adds triangles for its heads
 * and a Line for the shaft.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace velquist::casegen {

const std::array<Rgb, kPaletteSize>& Palette() {
  // Built once, on the first call; entries past the nine inks stay {0, 0, 0}.
  static const std::array<Rgb, kPaletteSize> palette = [] {
    std::array<Rgb, kPaletteSize> p{};
    p[kPaper] = {255, 255, 255};
    p[kFrame] = {34, 34, 38};
    p[kYellow] = {255, 214, 0};
    p[kGrey] = {150, 150, 156};
    p[kGreen] = {0, 158, 74};
    p[kBlue] = {0, 82, 186};
    p[kOrange] = {255, 122, 0};
    p[kRed] = {200, 24, 40};
    p[kWhite] = {245, 245, 245};
    return p;
  }();
  return palette;
}

Image::Image(int width, int height, Ink fill)
    : width_(width), height_(height), pixels_(width * height, fill) {}

void Image::FillRect(int x0, int y0, int x1, int y1, Ink ink) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, width_);
  y1 = std::min(y1, height_);
  for (int y = y0; y < y1; ++y) {
    // Half-open, so FillRect(0, 0, 2, 2) paints four pixels.
    std::fill(&pixels_[y * width_ + x0], &pixels_[y * width_ + x1], ink);
  }
}

void Image::FillConvex(const std::vector<Point>& corners, Ink ink) {
  if (corners.size() < 3) return;
  double area = 0;
  double min_x = corners[0].x, max_x = min_x, min_y = corners[0].y,
         max_y = min_y;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % corners.size()];
    // Twice the signed area; its sign gives the winding, so the edge test below holds for either
    // order of corners.
    area += a.x * b.y - b.x * a.y;
    min_x = std::min(min_x, a.x);
    max_x = std::max(max_x, a.x);
    min_y = std::min(min_y, a.y);
    max_y = std::max(max_y, a.y);
  }
  const double sign = area < 0 ? -1 : 1;
  // The scan box is the corners' bounds rounded outward and clamped to the image.
  const int x0 = std::max(0, static_cast<int>(std::floor(min_x)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(max_x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(min_y)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(max_y)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // A pixel is filled when its centre lies on or inside every edge.
      const double px = x + 0.5, py = y + 0.5;
      bool inside = true;
      for (size_t i = 0; i < corners.size() && inside; ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) % corners.size()];
        inside =
            sign * ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x)) >= 0;
      }
      if (inside) pixels_[y * width_ + x] = ink;
    }
  }
}

void Image::Line(Point a, Point b, double width, Ink ink) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  if (length == 0) return;
  // The unit normal scaled to half the width, so the quadrilateral reaches width / 2 to each side
  // of the segment.
  const double nx = -dy / length * width / 2, ny = dx / length * width / 2;
  FillConvex({{a.x + nx, a.y + ny},
              {b.x + nx, b.y + ny},
              {b.x - nx, b.y - ny},
              {a.x - nx, a.y - ny}},
             ink);
}

void Image::Arrow(Point a, Point b, double shaft, double head_length,
                  double head_width, bool both_ends, Ink ink) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  if (length == 0) return;
  const double ux = dx / length, uy = dy / length;
  const double hx = -uy * head_width / 2, hy = ux * head_width / 2;
  // The base lies head_length back from the tip; dir -1 turns the head around for the one at a.
  auto head = [&](Point tip, double dir) {
    const Point base{tip.x - dir * ux * head_length,
                     tip.y - dir * uy * head_length};
    FillConvex({tip, {base.x + hx, base.y + hy}, {base.x - hx, base.y - hy}},
               ink);
    return base;
  };
  // The shaft stops inside the head so its square end never pokes out.
  const double overlap = head_length / 2;
  // With head_length 14 the shaft ends 7 past the head's base, inside the triangle.
  Point end = head(b, 1);
  end = {end.x + ux * overlap, end.y + uy * overlap};
  Point start = a;
  if (both_ends) {
    start = head(a, -1);
    start = {start.x - ux * overlap, start.y - uy * overlap};
  }
  Line(start, end, shaft, ink);
}

}  // namespace velquist::casegen
