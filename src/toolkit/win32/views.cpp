/*
 * Self-drawn GDI controls, each bound to one window of the view class. ViewProc stores the View
 * pointer in the window's user data at WM_NCCREATE, clears it at WM_NCDESTROY, and passes every
 * other message to Message. Every paint goes through an off-screen bitmap, and Paint chooses a
 * drawing routine by the view's kind. Picture boxes cache one bitmap decoded at the client size;
 * PictureChanged, WM_SIZE or a size mismatch at paint time clears decoded_, so ShowsPicture
 * decodes again. Links and clickable pictures capture the mouse on press and act only if the
 * release lands inside the box.
 */
#include "toolkit/win32/views.h"

#include <algorithm>
#include <cmath>

#include "toolkit/win32/fonts.h"
#include "toolkit/win32/win32_text.h"

namespace velquist {

// def_ is held by reference, so the ControlDef must outlive the view; colour starts as the
// definition's text colour and may be changed later.
View::View(Kind kind, const ControlDef& def, const PictureSource* picture)
    : colour(def.text_colour), kind_(kind), def_(def), picture_(picture) {}

View::~View() {
  // scaled_ is the one GDI object the view keeps between paints.
  if (scaled_) DeleteObject(scaled_);
}

void View::Redraw() const {
  if (hwnd) InvalidateRect(hwnd, nullptr, FALSE);
}

void View::PictureChanged() {
  decoded_ = false;
  Redraw();
}

bool View::ShowsPicture() {
  if (!picture_ || picture_->empty()) return false;
  // A view without a window yet leaves r at zero: the decode is asked for 1x1 while
  // scaled_w_/scaled_h_ record 0, so the first paint at a real size decodes again.
  if (!decoded_) {
    RECT r{};
    if (hwnd) GetClientRect(hwnd, &r);
    if (scaled_) DeleteObject(scaled_);
    // Read for this decode only: the box keeps just the bitmap at its size.
    scaled_ = DecodePicture(picture_->Read(), std::max<LONG>(1, r.right),
                            std::max<LONG>(1, r.bottom), dimmed, turn);
    scaled_w_ = r.right;
    scaled_h_ = r.bottom;
    decoded_ = true;
  }
  // A failed decode still sets decoded_, so it is not retried until PictureChanged or a size
  // change.
  return scaled_ != nullptr;
}

HFONT View::Font() const { return FontFor(def_.font, dpi); }

// Drawn off screen and copied in one go: the stopwatch repaints its
// digits a hundred times a second without a flicker.
void View::PaintBuffered() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r;
  GetClientRect(hwnd, &r);
  HDC mem = CreateCompatibleDC(dc);
  // At least 1x1, so an empty client area still gets a bitmap to draw into.
  HBITMAP bmp = CreateCompatibleBitmap(dc, std::max<LONG>(1, r.right),
                                       std::max<LONG>(1, r.bottom));
  HGDIOBJ old = SelectObject(mem, bmp);
  Paint(mem, r.right, r.bottom);
  BitBlt(dc, 0, 0, r.right, r.bottom, mem, 0, 0, SRCCOPY);
  // The bitmap is selected out before it is deleted, because a bitmap still selected into a DC
  // should not be deleted.
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  EndPaint(hwnd, &ps);
}

LRESULT View::Message(UINT msg, WPARAM wp, LPARAM lp) {
  // Links are always clickable; pictures only when on_click is set.
  const bool clickable =
      kind_ == Kind::kLink || (kind_ == Kind::kPicture && on_click != nullptr);
  switch (msg) {
    case WM_PAINT:
      PaintBuffered();
      return 0;
    case WM_ERASEBKGND:
      // Nonzero tells the system the background is erased; Paint fills the whole buffer, so a real
      // erase would only add flicker.
      return 1;
    case WM_SIZE:
      decoded_ = false;
      Redraw();
      return 0;
    case WM_SETCURSOR:
      if (clickable) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_MOUSEMOVE:
      // Only the first move after entering asks for TME_LEAVE; WM_MOUSELEAVE clears hovered_ so
      // the next entry asks again.
      if (kind_ == Kind::kLink && !hovered_) {
        hovered_ = true;
        TRACKMOUSEEVENT t{sizeof(t), TME_LEAVE, hwnd, 0};
        TrackMouseEvent(&t);
        Redraw();
      }
      return 0;
    case WM_MOUSELEAVE:
      hovered_ = false;
      Redraw();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // Double clicks arrive because the view class has CS_DBLCLKS, and are treated like presses
      // so quick clicks on a chart are not lost. The x is rounded to the nearest int, e.g. 2.5
      // gives 3.
      if (kind_ == Kind::kChart && on_dot) {
        const auto dot = ChartDotAt(hwnd, chart, InterfaceFont(dpi), dpi,
                                    static_cast<short>(LOWORD(lp)),
                                    static_cast<short>(HIWORD(lp)));
        if (dot) on_dot(static_cast<int>(std::lround(dot->x)));
        return 0;
      }
      if (!clickable) break;
      pressed_ = true;
      SetCapture(hwnd);
      return 0;
    case WM_LBUTTONUP: {
      // A release without a press that began here, or after the capture was lost, does nothing.
      if (!pressed_) break;
      pressed_ = false;
      ReleaseCapture();
      RECT r;
      GetClientRect(hwnd, &r);
      const POINT pt{static_cast<short>(LOWORD(lp)),
                     static_cast<short>(HIWORD(lp))};
      // Releasing outside the box cancels the click.
      if (!PtInRect(&r, pt)) return 0;
      if (kind_ == Kind::kLink) {
        const auto done = reinterpret_cast<INT_PTR>(
            ShellExecuteW(nullptr, L"open", WideFromUtf8(def_.target).c_str(),
                          nullptr, nullptr, SW_SHOWNORMAL));
        // ShellExecuteW reports success with a value above 32; only then does the link turn
        // visited.
        if (done > 32) visited = true;
        Redraw();
      } else if (on_click) {
        on_click();
      }
      return 0;
    }
    case WM_CAPTURECHANGED:
      pressed_ = false;
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

void View::Paint(HDC dc, int width, int height) {
  const RECT r{0, 0, width, height};
  // Charts and links ignore the defined background.
  const Colour back = kind_ == Kind::kChart || kind_ == Kind::kLink
                          ? colours::kWhite
                          : def_.background;
  FillRect(dc, &r, BrushOf(back));
  SetBkMode(dc, TRANSPARENT);
  switch (kind_) {
    case Kind::kLabel:
    case Kind::kLink:
      PaintLabel(dc, r);
      break;
    case Kind::kBigText:
      PaintBigText(dc, r);
      break;
    case Kind::kPicture:
      PaintPicture(dc, r);
      break;
    case Kind::kChart:
      DrawChart(dc, r, chart, InterfaceFont(dpi), dpi);
      break;
  }
}

void View::PaintLabel(HDC dc, const RECT& r) {
  HGDIOBJ old = SelectObject(dc, Font());
  Colour c = colour;
  if (kind_ == Kind::kLink)
    c = hovered_ ? colours::kLinkHover : visited ? colours::kLinkVisited : c;
  SetTextColor(dc, Ref(c));
  UINT flags = DT_NOPREFIX | DT_EXPANDTABS;
  flags |= def_.align == HAlign::kCenter  ? DT_CENTER
           : def_.align == HAlign::kRight ? DT_RIGHT
                                          : DT_LEFT;
  // DT_VCENTER only works with DT_SINGLELINE, so wrapped text always starts at the top.
  if (def_.word_wrap)
    flags |= DT_WORDBREAK | DT_EDITCONTROL;
  else
    flags |= DT_SINGLELINE | (def_.v_center ? DT_VCENTER : DT_TOP);
  RECT box = r;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, flags);
  SelectObject(dc, old);
}

void View::PaintBigText(HDC dc, const RECT& r) {
  HGDIOBJ old = SelectObject(dc, Font());
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()),
                        &extent);
  // The digits' ink, not the font's line box with its room for accents and
  // descenders, is centred; the line box would put the digits low.
  GLYPHMETRICS gm{};
  const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  // Fallback when the font gives no glyph metrics: the ascent serves as both the ink top and its
  // height.
  int ink_top = tm.tmAscent, ink_height = tm.tmAscent;
  if (GetGlyphOutlineW(dc, L'0', GGO_METRICS, &gm, 0, nullptr, &identity) !=
      GDI_ERROR) {
    ink_top = gm.gmptGlyphOrigin.y;
    ink_height = static_cast<int>(gm.gmBlackBoxY);
  }
  // Example: a box 100 high, ink 40 high with its top 38 above the baseline gives baseline
  // (100-40)/2+38 = 68, so the ink spans rows 30 to 70.
  const int baseline = (r.bottom - ink_height) / 2 + ink_top;
  const int x = (r.right - extent.cx) / 2;
  SetTextAlign(dc, TA_BASELINE | TA_LEFT);
  const int n = static_cast<int>(text.size());
  if (def_.font.outlined) {
    // A dark rim around the colour, as wide as the face's outline style.
    const int rim = std::max(1, ScaleTo(def_.font.pixel_height, dpi) / 48);
    SetTextColor(
        dc, RGB(colour.red * 2 / 5, colour.green * 2 / 5, colour.blue * 2 / 5));
    for (int dx = -rim; dx <= rim; ++dx)
      for (int dy = -rim; dy <= rim; ++dy)
        if ((dx || dy) && dx * dx + dy * dy <= rim * rim + 1)
          TextOutW(dc, x + dx, baseline + dy, text.c_str(), n);
  }
  SetTextColor(dc, Ref(colour));
  TextOutW(dc, x, baseline, text.c_str(), n);
  SetTextAlign(dc, TA_TOP | TA_LEFT);
  SelectObject(dc, old);
}

void View::PaintPicture(HDC dc, const RECT& r) {
  // A paint at a size other than the cached bitmap's forces a new decode.
  if (r.right != scaled_w_ || r.bottom != scaled_h_) decoded_ = false;
  if (!ShowsPicture()) return;
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, scaled_);
  BitBlt(dc, 0, 0, r.right, r.bottom, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteDC(mem);
  if (dimmed) DrawOffMark(dc, r);
}

LRESULT CALLBACK ViewProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
    auto* view = static_cast<View*>(cs->lpCreateParams);
    view->hwnd = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
  }
  auto* view = reinterpret_cast<View*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Messages that come before WM_NCCREATE find no view and get the default handling.
  if (!view) return DefWindowProcW(hwnd, msg, wp, lp);
  if (msg == WM_NCDESTROY) {
    // Redraw checks hwnd, so it stops invalidating a window that is going away.
    view->hwnd = nullptr;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    return DefWindowProcW(hwnd, msg, wp, lp);
  }
  return view->Message(msg, wp, lp);
}

}  // namespace velquist
