// Controls the toolkit draws itself with GDI, double buffered: labels, the
// large time display, links, picture boxes and charts.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "toolkit/chart.h"
#include "toolkit/picture_source.h"
#include "toolkit/win32/win32_api.h"
#include "toolkit/window_def.h"

namespace velquist {

class View {
 public:
  enum class Kind { kLabel, kBigText, kLink, kPicture, kChart };

  View(Kind kind, const ControlDef& def, const PictureSource* picture);
  ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  Kind kind() const { return kind_; }
  HWND hwnd = nullptr;
  int dpi = 96;
  std::wstring text;
  Colour colour;
  // Picture boxes: drawn faded; a click with the mouse runs this.
  bool dimmed = false;
  int turn = 0;  // clockwise quarter turns, before the stretch
  std::function<void()> on_click;
  ChartData chart;
  // Charts: a click near a dot runs this with the dot's x.
  std::function<void(int)> on_dot;
  bool visited = false;  // links

  // The picture's bytes changed, or the box's size: decode again.
  void PictureChanged();
  bool ShowsPicture();
  void Redraw() const;

  LRESULT Message(UINT msg, WPARAM wp, LPARAM lp);

 private:
  void PaintBuffered();
  void Paint(HDC dc, int width, int height);
  void PaintLabel(HDC dc, const RECT& r);
  void PaintBigText(HDC dc, const RECT& r);
  void PaintPicture(HDC dc, const RECT& r);
  void PaintChart(HDC dc, const RECT& r);
  HFONT Font() const;

  Kind kind_;
  const ControlDef& def_;
  const PictureSource* picture_;
  bool hovered_ = false;
  bool pressed_ = false;
  bool decoded_ = false;
  HBITMAP scaled_ = nullptr;  // the picture at the box's size
  int scaled_w_ = 0, scaled_h_ = 0;
};

// A solid brush of a colour, kept for the run.
HBRUSH BrushOf(Colour c);
inline COLORREF Ref(Colour c) { return RGB(c.red, c.green, c.blue); }

LRESULT CALLBACK ViewProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// Decodes BMP or GIF bytes (first frame) into a 32-bit top-down DIB of the
// given size, turned clockwise by `turn` quarter turns and then stretched,
// composed over white, grey and faded if `dimmed`. Null for empty or
// undecodable bytes.
HBITMAP DecodePicture(const Bytes& bytes, int width, int height, bool dimmed,
                      int turn);
// The mark of a case left out: a white cross on a dark red disc in the top
// right corner of `r`.
void DrawOffMark(HDC dc, const RECT& r);

// Draws a chart in GDI into the rectangle (designed pixels times `dpi`/96).
void DrawChart(HDC dc, const RECT& r, const ChartData& data, HFONT font,
               int dpi);
// The dot of a chart drawn in `hwnd` nearest to its pixel (x, y), if one is
// close enough.
std::optional<ChartPoint> ChartDotAt(HWND hwnd, const ChartData& data,
                                     HFONT font, int dpi, int x, int y);

}  // namespace velquist
