// The window procedures: container messages (commands, scrolling, colours),
// the top-level window's own (close, size, timers, activation, DPI), and
// the buttons' and edit boxes' input.

#include <algorithm>

#include "toolkit/win32/fonts.h"
#include "toolkit/win32/win32_internal.h"
#include "toolkit/win32/win32_toolkit.h"

namespace velquist {

// With no current toolkit, messages get default window handling.
LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Win32Toolkit* tk = Win32Toolkit::Current();
  return tk ? tk->OnWindowMessage(hwnd, msg, wp, lp)
            : DefWindowProcW(hwnd, msg, wp, lp);
}

LRESULT CALLBACK PanelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Win32Toolkit* tk = Win32Toolkit::Current();
  return tk ? tk->OnPanelMessage(hwnd, msg, wp, lp)
            : DefWindowProcW(hwnd, msg, wp, lp);
}

// The subclass id is the ControlId. On WM_NCDESTROY the subclass removes itself before passing the
// message on, so no later message reaches the toolkit. Buttons and edit boxes get their own
// handlers, and every other control kind goes to the default subclass procedure.
LRESULT CALLBACK ControlSubclass(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp,
                                 UINT_PTR id, DWORD_PTR) {
  Win32Toolkit* tk = Win32Toolkit::Current();
  if (msg == WM_NCDESTROY) RemoveWindowSubclass(hwnd, ControlSubclass, id);
  if (!tk || msg == WM_NCDESTROY) return DefSubclassProc(hwnd, msg, wp, lp);
  const auto c = static_cast<ControlId>(id);
  const Win32Toolkit::Control* ctl = tk->At(c);
  if (ctl && ctl->def.kind == ControlKind::kButton)
    return tk->OnButtonMessage(c, hwnd, msg, wp, lp);
  if (ctl && ctl->def.kind == ControlKind::kEdit)
    return tk->OnEditMessage(c, hwnd, msg, wp, lp);
  return DefSubclassProc(hwnd, msg, wp, lp);
}

// Shared by containers, and also the fallback for top-level windows once their own cases are done.
LRESULT Win32Toolkit::OnPanelMessage(HWND hwnd, UINT msg, WPARAM wp,
                                     LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      OnCommand(hwnd, wp, lp);
      return 0;
    case WM_NOTIFY:
      return OnNotify(reinterpret_cast<const NMHDR*>(lp));
    case WM_VSCROLL:
      // A zero lp means the window's own scroll bar rather than a scroll-bar control, and that
      // case is ignored.
      if (lp) OnScroll(reinterpret_cast<HWND>(lp), wp);
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      return OnColour(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp));
    // The background is the control's own colour, else the window's, else white. Returning 1 tells
    // Windows that erasing is done.
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(hwnd, &r);
      const Control* c = At(ControlOf(hwnd));
      const Window* w = WindowAt(WindowOf(hwnd));
      const Colour back = c   ? c->def.background
                          : w ? w->def.background
                              : colours::kWhite;
      FillRect(reinterpret_cast<HDC>(wp), &r, BrushOf(back));
      return 1;
    }
    default:
      return DefWindowProcW(hwnd, msg, wp, lp);
  }
}

LRESULT Win32Toolkit::OnWindowMessage(HWND hwnd, UINT msg, WPARAM wp,
                                      LPARAM lp) {
  const WindowId id = WindowOf(hwnd);
  Window* w = WindowAt(id);
  // An hwnd that is not a toolkit window is handled as a panel.
  if (!w) return OnPanelMessage(hwnd, msg, wp, lp);
  switch (msg) {
    case WM_CLOSE:
      CloseWindow(id);
      return 0;
    case WM_SIZE:
      // No resize callback runs while ending_ is set or the window is no longer alive.
      if (w->alive && !ending_ && w->handlers.resized) w->handlers.resized(id);
      return 0;
    case WM_TIMER: {
      // Timer ids are the control id plus one, so a timer id of 5 means control 4. A WM_TIMER
      // still queued after the period has dropped to 0 is ignored.
      const auto c = static_cast<ControlId>(wp) - 1;
      if (At(c) && At(c)->period > 0) Dispatch(c, EventKind::kTimer, 0);
      return 0;
    }
    case WM_ACTIVATE:
      // On deactivation, the focused child is remembered. On activation, focus goes back to it if
      // it still exists, is enabled and is visible, and default handling is skipped. Otherwise the
      // message falls through to the panel handling.
      if (LOWORD(wp) == WA_INACTIVE) {
        HWND f = GetFocus();
        if (f && IsChild(hwnd, f)) w->last_focus = f;
        return 0;
      }
      // The control that had the keyboard gets it back.
      if (w->last_focus && IsWindow(w->last_focus) &&
          IsWindowEnabled(w->last_focus) && IsWindowVisible(w->last_focus)) {
        ::SetFocus(w->last_focus);
        return 0;
      }
      break;
    case WM_DPICHANGED: {
      // wp carries the new DPI, and lp points to the suggested rectangle in real pixels. The
      // window moves there first, then Relayout refits fonts and places at the new DPI.
      w->dpi = HIWORD(wp);
      const auto* r = reinterpret_cast<const RECT*>(lp);
      SetWindowPos(hwnd, nullptr, r->left, r->top, r->right - r->left,
                   r->bottom - r->top, SWP_NOZORDER | SWP_NOACTIVATE);
      Relayout(id);
      return 0;
    }
    default:
      break;
  }
  return OnPanelMessage(hwnd, msg, wp, lp);
}

void Win32Toolkit::OnCommand(HWND from, WPARAM wp, LPARAM lp) {
  // A zero lp means a menu item or shortcut. cmd < kFirstCommand is checked first so that the
  // unsigned subtraction cannot wrap. For example, kFirstCommand + 2 selects commands[2], and an
  // id past the end is ignored.
  if (!lp) {
    // A menu item or its shortcut.
    const Window* w = WindowAt(WindowOf(from));
    const UINT cmd = LOWORD(wp);
    if (!w || cmd < kFirstCommand || cmd - kFirstCommand >= w->commands.size())
      return;
    const ControlId id = w->commands[cmd - kFirstCommand];
    Control& c = *controls_[id];
    if (!c.enabled) return;
    // The check mark changes before the handler looks at it.
    if (c.def.checkable) SetChecked(id, !IsChecked(id));
    Dispatch(id, EventKind::kClick, 0);
    return;
  }
  const ControlId id = ControlOf(reinterpret_cast<HWND>(lp));
  Control* c = At(id);
  if (!c) return;
  const UINT code = HIWORD(wp);
  switch (c->def.kind) {
    case ControlKind::kButton:
      if (code == BN_CLICKED) {
        // The recorded press is taken and cleared, so a later click with no press of its own
        // carries an empty event.
        const InputEvent in = c->press;
        c->press = {};
        Dispatch(id, EventKind::kClick, 0, in);
      }
      break;
    case ControlKind::kCheckBox:
    case ControlKind::kRadio:
      if (code == BN_CLICKED) Dispatch(id, EventKind::kClick, 0);
      break;
    case ControlKind::kComboBox: {
      // A pick by the user; moving through the open list is not one yet.
      const bool open = SendMessageW(c->hwnd, CB_GETDROPPEDSTATE, 0, 0);
      if (code == CBN_SELENDOK || (code == CBN_SELCHANGE && !open))
        Dispatch(id, EventKind::kClick,
                 static_cast<int>(SendMessageW(c->hwnd, CB_GETCURSEL, 0, 0)));
      break;
    }
    default:
      break;
  }
}

void Win32Toolkit::OnScroll(HWND bar, WPARAM wp) {
  Control* c = At(ControlOf(bar));
  if (!c || c->def.kind != ControlKind::kVScroll) return;
  const ControlDef& d = c->def;
  int pos = c->scroll;
  // Codes not listed, such as SB_ENDSCROLL, return without moving. Thumb codes take the track
  // position from the bar.
  switch (LOWORD(wp)) {
    case SB_LINEUP:
      pos -= d.line_step;
      break;
    case SB_LINEDOWN:
      pos += d.line_step;
      break;
    case SB_PAGEUP:
      pos -= d.page_step;
      break;
    case SB_PAGEDOWN:
      pos += d.page_step;
      break;
    case SB_TOP:
      pos = d.min;
      break;
    case SB_BOTTOM:
      pos = d.max;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO si{sizeof(si), SIF_TRACKPOS, 0, 0, 0, 0, 0};
      GetScrollInfo(bar, SB_CTL, &si);
      pos = si.nTrackPos;
      break;
    }
    default:
      return;
  }
  ScrollTo(ControlOf(bar), pos, true);
}

// pos is clamped to [min, max], and a max below min collapses the range to min: min 0 and max -5
// give 0. An unchanged position does nothing and raises no event. The bar is updated only once it
// is built.
void Win32Toolkit::ScrollTo(ControlId id, int pos, bool notify) {
  Control& c = *controls_[id];
  pos = std::clamp(pos, c.def.min, std::max(c.def.min, c.def.max));
  if (pos == c.scroll) return;
  c.scroll = pos;
  SCROLLINFO si{sizeof(si), SIF_POS, 0, 0, 0, pos, 0};
  if (c.hwnd) SetScrollInfo(c.hwnd, SB_CTL, &si, TRUE);
  if (notify) Dispatch(id, EventKind::kScroll, pos);
}

// An unknown control gets white. The returned brush paints the background, and the text takes the
// control's own colour.
LRESULT Win32Toolkit::OnColour(HWND control, HDC dc) {
  const Control* c = At(ControlOf(control));
  if (!c) {
    SetBkColor(dc, RGB(255, 255, 255));
    return reinterpret_cast<LRESULT>(BrushOf(colours::kWhite));
  }
  // Edit boxes (read-only ones too) and lists are white; the rest take
  // their own background.
  const bool white_box = c->def.kind == ControlKind::kEdit ||
                         c->def.kind == ControlKind::kListBox ||
                         c->def.kind == ControlKind::kComboBox;
  const Colour back = white_box ? colours::kWhite : c->def.background;
  SetTextColor(dc, Ref(c->colour));
  SetBkColor(dc, Ref(back));
  return reinterpret_cast<LRESULT>(BrushOf(back));
}

}  // namespace velquist
