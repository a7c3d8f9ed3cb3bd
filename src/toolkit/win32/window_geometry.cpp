// Places and sizes, in the designed 96 DPI pixels the logic works in. The
// frame of a window is measured in real pixels and converted once, so that
// growing a window by (outer - client) gives exactly the designed client
// area at any DPI.
#include <algorithm>
#include <string>

#include "toolkit/win32/fonts.h"
#include "toolkit/win32/win32_internal.h"
#include "toolkit/win32/win32_toolkit.h"

namespace velquist {

namespace {

struct Frame {
  RECT outer{}, client{};
  int frame_w = 0, frame_h = 0;  // real pixels
};

Frame FrameOf(HWND h) {
  Frame f;
  ::GetWindowRect(h, &f.outer);
  GetClientRect(h, &f.client);
  f.frame_w = (f.outer.right - f.outer.left) - f.client.right;
  f.frame_h = (f.outer.bottom - f.outer.top) - f.client.bottom;
  return f;
}

// How many pixels a check box's wrapped caption needs beyond its height,
// in its own font, beside the box.
int CaptionExcess(HWND h, HFONT font, int dpi, int width, int height) {
  const int length = GetWindowTextLengthW(h);
  if (length <= 0) return 0;
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(h, text.data(), length + 1)));
  HDC dc = GetDC(h);
  HGDIOBJ old = SelectObject(dc, font);
  RECT r{0, 0,
         width - GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi) - ScaleTo(4, dpi),
         0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
            DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(h, dc);
  return std::max(0, static_cast<int>(r.bottom - r.top) - height);
}

}  // namespace

Rect Win32Toolkit::GetWindowRect(WindowId id) const {
  const Window* w = WindowAt(id);
  if (!w || !w->alive) return {};
  const Frame f = FrameOf(w->hwnd);
  return {ScaleFrom(f.outer.left, w->dpi), ScaleFrom(f.outer.top, w->dpi),
          ScaleFrom(f.client.right, w->dpi) + ScaleFrom(f.frame_w, w->dpi),
          ScaleFrom(f.client.bottom, w->dpi) + ScaleFrom(f.frame_h, w->dpi)};
}

void Win32Toolkit::SetWindowRect(WindowId id, const Rect& r) {
  const Window* w = WindowAt(id);
  if (!w || !w->alive) return;
  const Frame f = FrameOf(w->hwnd);
  const int cw = std::max(0, r.width - ScaleFrom(f.frame_w, w->dpi));
  const int ch = std::max(0, r.height - ScaleFrom(f.frame_h, w->dpi));
  SetWindowPos(w->hwnd, nullptr, ScaleTo(r.left, w->dpi),
               ScaleTo(r.top, w->dpi), f.frame_w + ScaleTo(cw, w->dpi),
               f.frame_h + ScaleTo(ch, w->dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect Win32Toolkit::WorkArea(WindowId id) const {
  const Window* w = WindowAt(id);
  HMONITOR mon = MonitorFromWindow(w && w->alive ? w->hwnd : nullptr,
                                   MONITOR_DEFAULTTONEAREST);
  MONITORINFO mi{};
  mi.cbSize = sizeof(mi);
  if (!mon || !GetMonitorInfoW(mon, &mi)) return {};
  const int dpi = w ? w->dpi : 96;
  const RECT& r = mi.rcWork;
  return {ScaleFrom(r.left, dpi), ScaleFrom(r.top, dpi),
          ScaleFrom(r.right - r.left, dpi), ScaleFrom(r.bottom - r.top, dpi)};
}

std::pair<int, int> Win32Toolkit::GetClientSize(WindowId id) const {
  const Window* w = WindowAt(id);
  if (!w || !w->alive) return {0, 0};
  RECT c;
  GetClientRect(w->hwnd, &c);
  return {ScaleFrom(c.right, w->dpi), ScaleFrom(c.bottom, w->dpi)};
}

void Win32Toolkit::SetBorderStyle(WindowId id, BorderStyle style) {
  Window* w = WindowAt(id);
  if (!w || !w->alive) return;
  w->border = style;
  LONG_PTR s = GetWindowLongPtrW(w->hwnd, GWL_STYLE);
  LONG_PTR ex = GetWindowLongPtrW(w->hwnd, GWL_EXSTYLE);
  s &= ~static_cast<LONG_PTR>(WS_POPUP | WS_CAPTION | WS_SYSMENU |
                              WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
                              WS_BORDER | WS_DLGFRAME);
  ex &= ~static_cast<LONG_PTR>(WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME);
  switch (style) {
    case BorderStyle::kNone:
      s |= WS_POPUP;
      break;
    case BorderStyle::kFixed:
      s |= WS_CAPTION | WS_SYSMENU;
      break;
    case BorderStyle::kFixedTool:
      s |= WS_CAPTION | WS_SYSMENU;
      ex |= WS_EX_TOOLWINDOW;
      break;
    case BorderStyle::kSizable:
      s |= WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
      break;
  }
  if (style != BorderStyle::kNone) {
    if (w->def.minimise_box) s |= WS_MINIMIZEBOX;
    // A window with a maximise box may change its size too.
    if (w->def.maximise_box) s |= WS_MAXIMIZEBOX | WS_THICKFRAME;
  }
  SetWindowLongPtrW(w->hwnd, GWL_STYLE, s);
  SetWindowLongPtrW(w->hwnd, GWL_EXSTYLE, ex);
  // The outer rectangle stays; the client area gives up room to the frame.
  SetWindowPos(w->hwnd, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                   SWP_NOACTIVATE);
}

void Win32Toolkit::Place(Control& c) {
  if (!c.hwnd) return;
  const int dpi = windows_[c.window]->dpi;
  int height = ScaleTo(c.rect.height, dpi);
  int top = ScaleTo(c.rect.top, dpi);
  // A drop-down list's height includes its opened list.
  if (c.def.kind == ControlKind::kComboBox) height += ScaleTo(240, dpi);
  // A check box whose caption wraps into lines taller than the box (faces
  // with taller lines than the layout's) grows a little, about its middle,
  // into the gaps the layout leaves around it.
  if (c.def.kind == ControlKind::kCheckBox) {
    const int grow = std::min(
        ScaleTo(4, dpi), CaptionExcess(c.hwnd, FontFor(c.def.font, dpi), dpi,
                                       ScaleTo(c.rect.width, dpi), height));
    top -= grow / 2;
    height += grow;
  }
  SetWindowPos(c.hwnd, nullptr, ScaleTo(c.rect.left, dpi), top,
               std::max(0, ScaleTo(c.rect.width, dpi)), std::max(0, height),
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (c.frame)
    SetWindowPos(c.frame, nullptr, 0, 0, ScaleTo(c.rect.width, dpi),
                 ScaleTo(c.rect.height, dpi),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  if (c.def.kind == ControlKind::kRowList) FitRowListColumn(c);
}

void Win32Toolkit::Relayout(WindowId id) {
  Window& w = *windows_[id];
  for (auto& c : controls_) {
    if (c->window != id || !c->hwnd) continue;
    if (c->view) {
      c->view->dpi = w.dpi;
      c->view->PictureChanged();
    }
    HFONT font = FontFor(c->def.font, w.dpi);
    SendMessageW(c->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (c->frame)
      SendMessageW(c->frame, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    Place(*c);
  }
  InvalidateRect(w.hwnd, nullptr, TRUE);
}

Rect Win32Toolkit::GetRect(ControlId id) const {
  const Control* c = At(id);
  return c && c->hwnd ? c->rect : Rect{};
}

void Win32Toolkit::SetRect(ControlId id, const Rect& r) {
  Control* c = At(id);
  if (!c || !c->hwnd) return;
  c->rect = {r.left, r.top, std::max(0, r.width), std::max(0, r.height)};
  Place(*c);
}

}  // namespace velquist
