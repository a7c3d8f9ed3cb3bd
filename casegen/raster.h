// A small palette image with just the shapes the case pictures need.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace velquist::casegen {

// Fixed palette shared by both formats; GIF wants a power of two.
enum Ink : uint8_t {
  kPaper,
  kFrame,
  kYellow,
  kGrey,
  kGreen,
  kBlue,
  kOrange,
  kRed,
  kWhite,
  kInkCount
};

struct Rgb {
  uint8_t r, g, b;
};

inline constexpr int kPaletteSize = 16;
const std::array<Rgb, kPaletteSize>& Palette();

struct Point {
  double x;
  double y;
};

class Image {
 public:
  Image(int width, int height, Ink fill);

  int width() const { return width_; }
  int height() const { return height_; }
  Ink At(int x, int y) const { return pixels_[y * width_ + x]; }
  const Ink* Row(int y) const { return &pixels_[y * width_]; }

  // Pixels [x0, x1) x [y0, y1), clipped.
  void FillRect(int x0, int y0, int x1, int y1, Ink ink);
  // Pixels whose centres lie inside a convex polygon, either winding.
  void FillConvex(const std::vector<Point>& corners, Ink ink);
  void Line(Point a, Point b, double width, Ink ink);
  // A shaft from `a` to `b` with a head at `b`, and at `a` too if asked.
  void Arrow(Point a, Point b, double shaft, double head_length,
             double head_width, bool both_ends, Ink ink);

 private:
  int width_;
  int height_;
  std::vector<Ink> pixels_;
};

}  // namespace velquist::casegen
