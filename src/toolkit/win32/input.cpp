// Keyboard and mouse input: every message is stamped as it leaves the
// queue, held keys are kept from clicking anything twice, shortcuts and Tab
// are handled before the controls see the key, and the buttons and edit
// boxes pass on what the logic binds.

#include <algorithm>
#include <string>

#include "toolkit/win32/win32_internal.h"
#include "toolkit/win32/win32_toolkit.h"

namespace velquist {

namespace {

bool IsSpace(WPARAM vk) { return vk == VK_SPACE; }

// The toolkit's code of a released key.
int KeyCode(WPARAM vk) {
  switch (vk) {
    case VK_RETURN:
      return static_cast<int>(Key::kEnter);
    case VK_ESCAPE:
      return static_cast<int>(Key::kEscape);
    case VK_BACK:
      return static_cast<int>(Key::kBackspace);
    case VK_TAB:
      return static_cast<int>(Key::kTab);
    default:
      return static_cast<int>(vk & 0xFFFF);
  }
}

bool IsDigitOrMinus(int code) {
  return (code >= '0' && code <= '9') || code == '-';
}

}  // namespace

InputEvent Win32Toolkit::InputOf(HWND hwnd, UINT msg,
                                 InputDevice device) const {
  uint32_t ms = 0;
  if (current_msg_.hwnd == hwnd && current_msg_.message == msg &&
      clock_.StampOf(current_msg_, &ms))
    return {device, true, ms};
  return {device, false, 0};
}

bool Win32Toolkit::TakesRepeats(HWND hwnd) const {
  const Control* c = At(ControlOf(hwnd));
  if (!c) return false;
  // Text boxes still get repeats (a held Backspace goes on deleting), and
  // so do lists (a held arrow moves on).
  switch (c->def.kind) {
    case ControlKind::kEdit:
      return !c->def.read_only;
    case ControlKind::kListBox:
    case ControlKind::kComboBox:
    case ControlKind::kRowList:
      return true;
    default:
      return false;
  }
}

bool Win32Toolkit::ForwardWheel(const MSG& m) {
  const POINT pt{static_cast<short>(LOWORD(m.lParam)),
                 static_cast<short>(HIWORD(m.lParam))};
  for (HWND h = WindowFromPoint(pt); h; h = GetParent(h)) {
    auto it = control_of_.find(h);
    if (it == control_of_.end()) continue;
    const Control& area = *controls_[it->second];
    if (area.def.wheel_scrolls.empty()) continue;
    const ControlId bar = Find(area.window, area.def.wheel_scrolls);
    Control* b = At(bar);
    if (!b || !b->hwnd || !IsWindowEnabled(b->hwnd)) return false;
    // As a scroll bar takes the wheel: a notch (120) is the system's lines
    // per notch; touchpads send smaller parts, which add up.
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const int per_notch = std::max(1, static_cast<int>(lines));
    wheel_remainder_ += GET_WHEEL_DELTA_WPARAM(m.wParam);
    const int steps = wheel_remainder_ * per_notch / WHEEL_DELTA;
    wheel_remainder_ -= steps * WHEEL_DELTA / per_notch;
    if (steps != 0) ScrollTo(bar, b->scroll - steps * b->def.line_step, true);
    return true;
  }
  return false;
}

void Win32Toolkit::Handle(MSG& m) {
  clock_.Retrieved(m);
  const bool key_down = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
  HWND root = m.hwnd ? GetAncestor(m.hwnd, GA_ROOT) : nullptr;
  if (root && RouteWindowKeys(m, WindowOf(root))) return;
  // A held key presses, clicks and toggles nothing a second time.
  if (key_down && (m.lParam & kRepeatBit) && !TakesRepeats(m.hwnd)) return;
  Window* w = WindowAt(WindowOf(root));
  if (key_down && w && w->alive && !(m.lParam & kRepeatBit)) {
    if (w->accelerators && IsWindowEnabled(root) &&
        TranslateAcceleratorW(root, w->accelerators, &m))
      return;
    // Alt+F4 closes the window wherever the keyboard is (Wine's drop-down
    // list would take it for its own F4).
    if (m.wParam == VK_F4 && m.message == WM_SYSKEYDOWN &&
        IsWindowEnabled(root)) {
      PostMessageW(root, WM_SYSCOMMAND, SC_CLOSE, 0);
      return;
    }
    if (m.wParam == VK_TAB && m.message == WM_KEYDOWN) {
      const bool back = GetKeyState(VK_SHIFT) < 0;
      HWND next = GetNextDlgTabItem(root, GetFocus(), back);
      if (next) ::SetFocus(next);
      return;
    }
  }
  if (m.message == WM_MOUSEWHEEL && ForwardWheel(m)) return;
  const MSG outer = current_msg_;
  current_msg_ = m;
  TranslateMessage(&m);
  DispatchMessageW(&m);
  current_msg_ = outer;
}

LRESULT Win32Toolkit::OnButtonMessage(ControlId id, HWND hwnd, UINT msg,
                                      WPARAM wp, LPARAM lp) {
  Control& c = *controls_[id];
  const bool on_press = c.def.acts_on_press;
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // The second press of a quick double click is a press too.
      const InputEvent in = InputOf(hwnd, msg, InputDevice::kMouse);
      if (!on_press) {
        c.press = in;
        if (msg == WM_LBUTTONDBLCLK)
          return DefSubclassProc(hwnd, WM_LBUTTONDOWN, wp, lp);
        break;
      }
      ::SetFocus(hwnd);
      if (IsWindowEnabled(hwnd)) Dispatch(id, EventKind::kClick, 0, in);
      return 0;
    }
    case WM_LBUTTONUP:
      if (on_press) return 0;
      break;
    case WM_KEYDOWN:
      if (!IsSpace(wp)) break;
      if (lp & kRepeatBit) return 0;
      if (on_press) {
        if (IsWindowEnabled(hwnd))
          Dispatch(id, EventKind::kClick, 0,
                   InputOf(hwnd, msg, InputDevice::kKeyboard));
        return 0;
      }
      c.press = InputOf(hwnd, msg, InputDevice::kKeyboard);
      break;
    case WM_KEYUP:
      if (on_press && IsSpace(wp)) return 0;
      break;
    default:
      break;
  }
  return DefSubclassProc(hwnd, msg, wp, lp);
}

LRESULT Win32Toolkit::OnEditMessage(ControlId id, HWND hwnd, UINT msg,
                                    WPARAM wp, LPARAM lp) {
  Control& c = *controls_[id];
  switch (msg) {
    case WM_KILLFOCUS:
      c.keys_down.clear();
      break;
    case WM_KEYDOWN:
      c.keys_down.insert(wp);
      break;
    case WM_KEYUP: {
      // Only a key pressed here counts, once: the Enter that closed a
      // message box is released here too and must not act again.
      const LRESULT r = DefSubclassProc(hwnd, msg, wp, lp);
      if (c.keys_down.erase(wp)) Dispatch(id, EventKind::kKeyUp, KeyCode(wp));
      return r;
    }
    case WM_CHAR: {
      const int code = static_cast<int>(wp);
      // A one-line box has no use for Enter or Escape (Windows would beep).
      if (!c.def.multi_line && (code == '\r' || code == '\n' || code == 27))
        return 0;
      if (code < 32) break;  // editing keys
      if (c.def.digits_only && !IsDigitOrMinus(code)) return 0;
      const CharResult r = Dispatch(id, EventKind::kChar, code);
      if (r.action == CharResult::Action::kDrop) return 0;
      if (r.action == CharResult::Action::kReplace)
        return DefSubclassProc(hwnd, msg, static_cast<WPARAM>(r.code), lp);
      break;
    }
    case WM_IME_COMPOSITION: {
      // Text committed by an input method goes through the same filter as
      // typed characters: a Chinese input method must not slip letters into
      // a box that takes digits.
      if (!(lp & GCS_RESULTSTR)) break;
      HIMC imc = ImmGetContext(hwnd);
      if (!imc) break;
      const LONG bytes =
          ImmGetCompositionStringW(imc, GCS_RESULTSTR, nullptr, 0);
      std::wstring text(static_cast<size_t>(std::max<LONG>(0, bytes)) / 2,
                        L'\0');
      if (bytes > 0)
        ImmGetCompositionStringW(imc, GCS_RESULTSTR, text.data(), bytes);
      ImmReleaseContext(hwnd, imc);
      for (wchar_t ch : text) SendMessageW(hwnd, WM_CHAR, ch, 1);
      return 0;
    }
    default:
      break;
  }
  return DefSubclassProc(hwnd, msg, wp, lp);
}

}  // namespace velquist
