// What the logic reads and sets on controls.

#include <algorithm>

#include "toolkit/win32/win32_internal.h"
#include "toolkit/win32/win32_text.h"
#include "toolkit/win32/win32_toolkit.h"

namespace velquist {

namespace {

// The length is read first and the buffer is one longer for the terminator. The result is then cut
// to the count actually copied, so a failed read gives an empty string.
std::wstring WindowText(HWND h) {
  const int n = GetWindowTextLengthW(h);
  std::wstring t(static_cast<size_t>(n) + 1, L'\0');
  const int got = GetWindowTextW(h, t.data(), n + 1);
  t.resize(static_cast<size_t>(std::max(0, got)));
  return t;
}

bool IsMenuItem(const ControlDef& d) {
  return d.kind == ControlKind::kMenuItem;
}

}  // namespace

// Text comes from a view's text, a group box's frame, or the window of a button, check box, radio
// or edit. Lists, combo boxes, scroll bars, panels, timers and menus give empty text.
Text Win32Toolkit::GetText(ControlId id) const {
  const Control* c = At(id);
  if (!c || !c->hwnd) return Text();
  if (c->view) return GbkFromWide(c->view->text);
  if (c->frame) return GbkFromWide(WindowText(c->frame));
  switch (c->def.kind) {
    case ControlKind::kButton:
    case ControlKind::kCheckBox:
    case ControlKind::kRadio:
    case ControlKind::kEdit:
      return GbkFromWide(WindowText(c->hwnd));
    default:
      return Text();
  }
}

void Win32Toolkit::SetText(ControlId id, const Text& text) {
  Control* c = At(id);
  if (!c || !c->hwnd) return;
  const std::wstring t = WideFromGbk(text);
  if (c->view) {
    // Equal text skips the redraw.
    if (t == c->view->text) return;
    c->view->text = t;
    c->view->Redraw();
    return;
  }
  if (c->frame) {
    SetWindowTextW(c->frame, t.c_str());
    return;
  }
  switch (c->def.kind) {
    case ControlKind::kButton:
    case ControlKind::kCheckBox:
    case ControlKind::kRadio:
    case ControlKind::kEdit:
      SetWindowTextW(c->hwnd, t.c_str());
      break;
    default:
      break;
  }
}

// With a window, the answer is the window's own state. Without one, as for menu items and timers,
// it is the flag SetEnabled stores.
bool Win32Toolkit::IsEnabled(ControlId id) const {
  const Control* c = At(id);
  if (!c) return false;
  if (c->hwnd) return IsWindowEnabled(c->hwnd);
  return c->enabled;
}

void Win32Toolkit::SetEnabled(ControlId id, bool on) {
  Control* c = At(id);
  if (!c) return;
  c->enabled = on;
  // Menu items have no window, so they are grayed in their popup by command id.
  if (IsMenuItem(c->def) && c->menu) {
    EnableMenuItem(c->menu, c->command,
                   MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
    return;
  }
  if (!c->hwnd) return;
  if (!on) {
    // The keyboard stays with the window, which does nothing with keys: on
    // the next control a key meant for this one would act.
    HWND f = GetFocus();
    if (f && (f == c->hwnd || IsChild(c->hwnd, f))) {
      HWND top = windows_[c->window]->hwnd;
      // last_focus is cleared so it no longer names the control being disabled.
      windows_[c->window]->last_focus = nullptr;
      ::SetFocus(top);
    }
  }
  // Runs after focus has moved off the control.
  EnableWindow(c->hwnd, on ? TRUE : FALSE);
}

bool Win32Toolkit::IsChecked(ControlId id) const {
  const Control* c = At(id);
  if (!c) return false;
  // A menu item's check comes from its popup. An item without one reads as unchecked.
  if (IsMenuItem(c->def))
    return c->menu &&
           (GetMenuState(c->menu, c->command, MF_BYCOMMAND) & MF_CHECKED);
  if (!c->hwnd) return false;
  // Only check boxes and radios report a check.
  if (c->def.kind != ControlKind::kCheckBox &&
      c->def.kind != ControlKind::kRadio)
    return false;
  return SendMessageW(c->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Checking a radio clears every other radio with the same window and parent, the same grouping
// FirstRadioOfGroup uses. Unchecking clears only this one, so a container can end with none
// checked.
void Win32Toolkit::CheckRadio(Control& c, bool on) {
  SendMessageW(c.hwnd, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
  if (!on) return;
  // The other radio buttons of its container are cleared.
  for (auto& other : controls_)
    if (other.get() != &c && other->window == c.window && other->hwnd &&
        other->def.kind == ControlKind::kRadio &&
        other->def.parent == c.def.parent)
      SendMessageW(other->hwnd, BM_SETCHECK, BST_UNCHECKED, 0);
}

void Win32Toolkit::SetChecked(ControlId id, bool on) {
  Control* c = At(id);
  if (!c) return;
  if (IsMenuItem(c->def)) {
    if (c->menu)
      CheckMenuItem(c->menu, c->command,
                    MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
    return;
  }
  if (!c->hwnd) return;
  if (c->def.kind == ControlKind::kRadio)
    CheckRadio(*c, on);
  else if (c->def.kind == ControlKind::kCheckBox)
    SendMessageW(c->hwnd, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

int Win32Toolkit::GetPage(ControlId id) const {
  const Control* c = At(id);
  return c && c->hwnd ? c->page : 0;
}

// page indexes stack.pages. Every other page is hidden, and focus inside a page is moved to the
// top-level window before that page hides.
void Win32Toolkit::ShowPage(Control& stack, int page) {
  stack.page = page;
  for (size_t i = 0; i < stack.pages.size(); ++i) {
    HWND h = controls_[stack.pages[i]]->hwnd;
    if (!h) continue;
    if (static_cast<int>(i) != page) {
      // The keyboard leaves a page that goes out of sight.
      HWND f = GetFocus();
      if (f && IsChild(h, f)) ::SetFocus(windows_[stack.window]->hwnd);
    }
    ShowWindow(h, static_cast<int>(i) == page ? SW_SHOW : SW_HIDE);
  }
}

void Win32Toolkit::SetPage(ControlId id, int page) {
  Control* c = At(id);
  if (!c || !c->hwnd || c->pages.empty()) return;
  // The index is clamped to the pages that exist. With 3 pages, 7 becomes 2 and -1 becomes 0.
  // Controls without pages are ignored.
  ShowPage(*c, std::clamp(page, 0, static_cast<int>(c->pages.size()) - 1));
}

Bytes Win32Toolkit::GetPicture(ControlId id) const {
  const Control* c = At(id);
  // The picture is stored on every control, so it can be read even without a view.
  return c ? c->picture.Read() : Bytes();
}

void Win32Toolkit::SetPicture(ControlId id, const Bytes& data) {
  Control* c = At(id);
  if (!c) return;
  // The data is kept even without a view; only a view is told of the change.
  c->picture.SetBytes(data);
  if (c->view) c->view->PictureChanged();
}

void Win32Toolkit::SetPictureFile(ControlId id, const std::string& path) {
  Control* c = At(id);
  if (!c) return;
  c->picture.SetFile(path);
  if (c->view) c->view->PictureChanged();
}

void Win32Toolkit::SetPictureTurn(ControlId id, int quarter_turns) {
  Control* c = At(id);
  if (!c) return;
  // The turn is reduced to 0..3, negatives included: -1 gives ((-1 % 4) + 4) % 4 = 3, and 5 gives
  // 1.
  const int turn = ((quarter_turns % 4) + 4) % 4;
  if (c->turn == turn) return;
  c->turn = turn;
  if (c->view) {
    c->view->turn = turn;
    c->view->PictureChanged();
  }
}

int Win32Toolkit::GetPictureTurn(ControlId id) const {
  const Control* c = At(id);
  return c ? c->turn : 0;
}

// Only a created view can report a shown picture.
bool Win32Toolkit::PictureShown(ControlId id) const {
  const Control* c = At(id);
  return c && c->hwnd && c->view && c->view->ShowsPicture();
}

void Win32Toolkit::SetDimmed(ControlId id, bool dimmed) {
  Control* c = At(id);
  // Only views dim, and an unchanged value does no work.
  if (!c || !c->view || c->view->dimmed == dimmed) return;
  c->view->dimmed = dimmed;
  c->view->PictureChanged();
}

int Win32Toolkit::GetTimerPeriod(ControlId id) const {
  const Control* c = At(id);
  return c ? c->period : 0;
}

// Each timer lives on its window with id control id + 1, so control 0 uses timer 1. A period of 0
// or below stops it, and the same period leaves it running. A new period calls SetTimer again with
// the same id, which replaces the running timer.
void Win32Toolkit::SetTimerPeriod(ControlId id, int ms) {
  Control* c = At(id);
  if (!c || c->def.kind != ControlKind::kTimer) return;
  const Window& w = *windows_[c->window];
  if (!w.alive) return;
  const auto timer = static_cast<UINT_PTR>(id) + 1;
  if (ms <= 0) {
    if (c->period > 0) KillTimer(w.hwnd, timer);
    c->period = 0;
    return;
  }
  if (ms == c->period) return;
  c->period = ms;
  SetTimer(w.hwnd, timer, static_cast<UINT>(ms), nullptr);
}

// Read from the c.scroll mirror, not from the scroll bar.
int Win32Toolkit::GetScrollPos(ControlId id) const {
  const Control* c = At(id);
  return c && c->hwnd ? c->scroll : 0;
}

void Win32Toolkit::SetScrollPos(ControlId id, int pos) {
  Control* c = At(id);
  // Only scroll bars move.
  if (c && c->hwnd && c->def.kind == ControlKind::kVScroll)
    ScrollTo(id, pos, true);
}

void Win32Toolkit::SetFocus(ControlId id) {
  Control* c = At(id);
  if (!c || !c->hwnd) return;
  // Remembered before focus moves.
  windows_[c->window]->last_focus = c->hwnd;
  ::SetFocus(c->hwnd);
}

ControlId Win32Toolkit::Focus() const {
  HWND f = GetFocus();
  return f ? ControlOf(f) : kNoControl;
}

Colour Win32Toolkit::GetTextColour(ControlId id) const {
  const Control* c = At(id);
  return c ? c->colour : Colour();
}

// The colour is stored only for created controls. Views take it and redraw. Native controls are
// invalidated so they repaint.
void Win32Toolkit::SetTextColour(ControlId id, Colour colour) {
  Control* c = At(id);
  if (!c || !c->hwnd) return;
  c->colour = colour;
  if (c->view) {
    c->view->colour = colour;
    c->view->Redraw();
  } else {
    InvalidateRect(c->hwnd, nullptr, TRUE);
  }
}

// List boxes and combo boxes have no sort style, so items are added at the end. Other kinds ignore
// this call.
void Win32Toolkit::ListAdd(ControlId id, const Text& item) {
  Control* c = At(id);
  if (!c || !c->hwnd) return;
  const std::wstring t = WideFromGbk(item);
  if (c->def.kind == ControlKind::kListBox)
    SendMessageW(c->hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.c_str()));
  else if (c->def.kind == ControlKind::kComboBox)
    SendMessageW(c->hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.c_str()));
}

int Win32Toolkit::ListSelected(ControlId id) const {
  const Control* c = At(id);
  if (!c || !c->hwnd) return -1;
  if (c->def.kind == ControlKind::kRowList) return RowListSelected(*c);
  LRESULT r = LB_ERR;
  if (c->def.kind == ControlKind::kListBox)
    r = SendMessageW(c->hwnd, LB_GETCURSEL, 0, 0);
  else if (c->def.kind == ControlKind::kComboBox)
    r = SendMessageW(c->hwnd, CB_GETCURSEL, 0, 0);
  // No selection and unsupported kinds both give -1.
  return r < 0 ? -1 : static_cast<int>(r);
}

Text Win32Toolkit::ListItem(ControlId id, int index) const {
  const Control* c = At(id);
  if (!c || !c->hwnd || index < 0) return Text();
  // Rows come from the row callback, only below c->rows.
  if (c->def.kind == ControlKind::kRowList)
    return index < c->rows && c->row ? c->row(index) : Text();
  const bool list = c->def.kind == ControlKind::kListBox;
  if (!list && c->def.kind != ControlKind::kComboBox) return Text();
  // The length is read first. An index out of range returns an error below zero, which gives empty
  // text.
  const LRESULT n =
      SendMessageW(c->hwnd, list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN,
                   static_cast<WPARAM>(index), 0);
  if (n < 0) return Text();
  std::wstring t(static_cast<size_t>(n) + 1, L'\0');
  SendMessageW(c->hwnd, list ? LB_GETTEXT : CB_GETLBTEXT,
               static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(t.data()));
  t.resize(static_cast<size_t>(n));
  return GbkFromWide(t);
}

void Win32Toolkit::ListSelect(ControlId id, int index) {
  Control* c = At(id);
  if (!c || !c->hwnd) return;
  if (c->def.kind == ControlKind::kRowList)
    RowListSelect(*c, index);
  else if (c->def.kind == ControlKind::kListBox)
    SendMessageW(c->hwnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  else if (c->def.kind == ControlKind::kComboBox)
    SendMessageW(c->hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void Win32Toolkit::SetChart(ControlId id, const ChartData& data) {
  Control* c = At(id);
  // Only chart views accept data.
  if (!c || !c->view || c->view->kind() != View::Kind::kChart) return;
  c->view->chart = data;
  c->view->Redraw();
}

}  // namespace velquist
