// Keys a window takes before its controls see them: Space for the window's
// space buttons wherever the keyboard is, Esc for a window that closes on
// it, and a window beside its owner handing Space and the owner's shortcuts
// to the owner.
#include "toolkit/win32/win32_internal.h"
#include "toolkit/win32/win32_toolkit.h"

namespace velquist {

namespace {

bool Held(int vk) { return GetKeyState(vk) < 0; }

}  // namespace

ControlId Win32Toolkit::FirstSpaceButton(WindowId id) const {
  const Window* w = WindowAt(id);
  if (!w || !w->alive || !IsWindowEnabled(w->hwnd)) return kNoControl;
  for (const std::string& name : w->def.space_buttons) {
    const ControlId b = Find(id, name);
    const Control* c = At(b);
    if (c && c->hwnd && c->enabled && IsWindowEnabled(c->hwnd) &&
        IsWindowVisible(c->hwnd))
      return b;
  }
  return kNoControl;
}

bool Win32Toolkit::IsSpaceButton(WindowId id, HWND h) const {
  const Window* w = WindowAt(id);
  if (!w) return false;
  for (const std::string& name : w->def.space_buttons) {
    const Control* c = At(Find(id, name));
    if (c && c->hwnd == h) return true;
  }
  return false;
}

// The press goes to the first enabled space button as that button takes a
// Space of its own: one that acts on the press clicks now, another shows
// itself pushed and clicks at the release, both with the press's time.
bool Win32Toolkit::RouteSpace(const MSG& m, WindowId from) {
  if (m.wParam != VK_SPACE) return false;
  const bool down = m.message == WM_KEYDOWN, up = m.message == WM_KEYUP;
  if (!down && !up) return false;
  if (up && space_target_ != kNoControl) {
    const ControlId b = space_target_;
    space_target_ = kNoControl;
    Control* c = At(b);
    if (c && c->hwnd && !c->def.acts_on_press) {
      SendMessageW(c->hwnd, BM_SETSTATE, FALSE, 0);
      if (c->enabled && IsWindowEnabled(c->hwnd))
        Dispatch(b, EventKind::kClick, 0, space_press_);
    }
    return true;
  }
  const Window* w = WindowAt(from);
  WindowId target = from;
  if (w->def.keys_to_owner && w->owner != kNoWindow) target = w->owner;
  const Window* t = WindowAt(target);
  if (!t || !t->alive || t->def.space_buttons.empty()) return false;
  // A space button with the keyboard takes its own Space.
  if (target == from && IsSpaceButton(target, m.hwnd)) return false;
  if (Held(VK_CONTROL) || Held(VK_MENU) || Held(VK_SHIFT)) return false;
  // A held Space presses nothing a second time (the repeat bit is exact).
  if (up || (m.lParam & kRepeatBit)) return true;
  const ControlId b = FirstSpaceButton(target);
  Control* c = At(b);
  if (!c) return true;
  uint32_t ms = 0;
  const bool stamped = clock_.StampOf(m, &ms);
  const InputEvent in{InputDevice::kKeyboard, stamped, stamped ? ms : 0};
  if (c->def.acts_on_press) {
    space_target_ = b;
    Dispatch(b, EventKind::kClick, 0, in);
    return true;
  }
  SendMessageW(c->hwnd, BM_SETSTATE, TRUE, 0);
  space_target_ = b;
  space_press_ = in;
  return true;
}

bool Win32Toolkit::RouteWindowKeys(const MSG& m, WindowId from) {
  const Window* w = WindowAt(from);
  if (!w || !w->alive) return false;
  const bool down = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
  const bool repeat = down && (m.lParam & kRepeatBit);
  if (down && m.wParam == VK_ESCAPE && w->def.closes_on_escape &&
      IsWindowEnabled(w->hwnd)) {
    // An open drop-down list closes first.
    const Control* focus = At(ControlOf(GetFocus()));
    if (!(focus && focus->def.kind == ControlKind::kComboBox &&
          SendMessageW(focus->hwnd, CB_GETDROPPEDSTATE, 0, 0))) {
      if (!repeat) PostMessageW(w->hwnd, WM_CLOSE, 0, 0);
      return true;
    }
  }
  if (RouteSpace(m, from)) return true;
  // The owner's menu shortcuts, typed beside it.
  if (down && !repeat && w->def.keys_to_owner && w->owner != kNoWindow &&
      (Held(VK_CONTROL) || Held(VK_MENU))) {
    const Window* o = WindowAt(w->owner);
    if (o && o->alive && o->accelerators && IsWindowEnabled(o->hwnd)) {
      MSG copy = m;
      copy.hwnd = o->hwnd;
      if (TranslateAcceleratorW(o->hwnd, o->accelerators, &copy)) return true;
    }
  }
  return false;
}

}  // namespace velquist
