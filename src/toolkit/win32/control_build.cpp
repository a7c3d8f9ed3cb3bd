// Controls built from their definitions: the system's own controls where
// they exist, panels and views of the toolkit's classes otherwise.

#include <algorithm>

#include "toolkit/win32/fonts.h"
#include "toolkit/win32/win32_internal.h"
#include "toolkit/win32/win32_text.h"
#include "toolkit/win32/win32_toolkit.h"

namespace velquist {

namespace {

// The window class, style and extended style that CreateWindowExW receives for one definition.
struct Native {
  const wchar_t* cls;
  DWORD style;
  DWORD ex_style;
};

// Native controls get the system class and styles for their kind. Containers add WS_CLIPCHILDREN
// so a panel's own painting skips its children. Any kind not listed here falls through to
// kViewClass and is drawn by the toolkit.
Native NativeOf(const ControlDef& d) {
  const DWORD base = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  const DWORD container = base | WS_CLIPCHILDREN;
  switch (d.kind) {
    case ControlKind::kButton:
      return {L"BUTTON", base | WS_TABSTOP | BS_PUSHBUTTON, 0};
    case ControlKind::kCheckBox:
      // A caption wider than its box wraps instead of being cut off.
      return {L"BUTTON",
              base | WS_TABSTOP | BS_AUTOCHECKBOX | BS_MULTILINE | BS_VCENTER,
              0};
    case ControlKind::kRadio:
      return {L"BUTTON", base | WS_TABSTOP | BS_AUTORADIOBUTTON, 0};
    case ControlKind::kEdit: {
      // In a multi-line edit, ES_AUTOHSCROLL turns off wrapping, so it is set only when word_wrap
      // is off. A single-line edit always gets it, so text longer than the box can still be typed.
      DWORD s = base | WS_TABSTOP;
      if (d.multi_line) {
        s |= ES_MULTILINE | ES_AUTOVSCROLL;
        if (!d.word_wrap) s |= ES_AUTOHSCROLL;
        if (d.v_scroll_bar) s |= WS_VSCROLL;
      } else {
        s |= ES_AUTOHSCROLL;
      }
      if (d.read_only) s |= ES_READONLY;
      return {L"EDIT", s, WS_EX_CLIENTEDGE};
    }
    case ControlKind::kListBox:
      // LBS_NOTIFY makes the list report selection changes to its parent. LBS_NOINTEGRALHEIGHT
      // keeps the exact placed height instead of shrinking to whole rows.
      return {
          L"LISTBOX",
          base | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
          WS_EX_CLIENTEDGE};
    case ControlKind::kRowList:
      // A virtual report list (LVS_OWNERDATA) stores no items of its own. SetUpRowList prepares it
      // once the window exists.
      return {WC_LISTVIEWW,
              base | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL |
                  LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER,
              WS_EX_CLIENTEDGE};
    case ControlKind::kComboBox:
      // CBS_DROPDOWNLIST allows choosing from the items only, never typing.
      return {L"COMBOBOX", base | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
              0};
    case ControlKind::kVScroll:
      return {L"SCROLLBAR", base | SBS_VERT, 0};
    case ControlKind::kGroupBox:
      // Drawn under its frame, which leaves its inside to the group.
      return {kPanelClass, base, WS_EX_CONTROLPARENT};
    case ControlKind::kPages:
    case ControlKind::kPage:
    case ControlKind::kPanel:
      // WS_EX_CONTROLPARENT lets Tab move into the children of pages and panels.
      return {kPanelClass, container, WS_EX_CONTROLPARENT};
    default:
      return {kViewClass, base, 0};
  }
}

// Used only for view-class controls. Links, pictures and charts map directly. Every other kind
// shows text, as big text when its font is 48 pixels or taller: 48 gives kBigText, 47 gives
// kLabel, and 0 (the interface size) gives kLabel.
View::Kind ViewKindOf(const ControlDef& d) {
  switch (d.kind) {
    case ControlKind::kLink:
      return View::Kind::kLink;
    case ControlKind::kPicture:
      return View::Kind::kPicture;
    case ControlKind::kChart:
      return View::Kind::kChart;
    default:
      return d.font.pixel_height >= 48 ? View::Kind::kBigText
                                       : View::Kind::kLabel;
  }
}

// "Ctrl+L" as an accelerator for a command.
bool ParseShortcut(const std::string& s, WORD command, ACCEL* a) {
  // Each piece before a '+' is a modifier, and unknown names are skipped. For "Ctrl+Shift+s",
  // "Ctrl" and "Shift" add FCONTROL|FSHIFT and "s" is left. On a false return, a is partly filled
  // and the caller must not use it.
  a->fVirt = FVIRTKEY;
  a->cmd = command;
  std::string rest = s;
  for (;;) {
    const size_t plus = rest.find('+');
    if (plus == std::string::npos) break;
    const std::string mod = rest.substr(0, plus);
    if (mod == "Ctrl") a->fVirt |= FCONTROL;
    if (mod == "Shift") a->fVirt |= FSHIFT;
    if (mod == "Alt") a->fVirt |= FALT;
    rest = rest.substr(plus + 1);
  }
  // Only a single character is accepted, so "Ctrl+F5" fails because "F5" has two. Letters and
  // digits use their uppercase character as the virtual-key code, so "s" becomes 'S'.
  if (rest.size() != 1) return false;
  a->key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(rest[0])));
  return true;
}

}  // namespace

// Returns the named parent's window only if that name is known and its window was created.
// Otherwise it returns the top-level window, so a parent defined after its child silently leaves
// the child on the window.
HWND Win32Toolkit::ParentHandle(const Window& win, const ControlDef& d) const {
  if (!d.parent.empty()) {
    auto p = win.by_name.find(d.parent);
    if (p != win.by_name.end() && controls_[p->second]->hwnd)
      return controls_[p->second]->hwnd;
  }
  return win.hwnd;
}

// A kMenu becomes a popup on the window's menu bar, and the bar is created on first use. Items and
// separators go into their parent's popup. If the parent is unknown or is no menu, nothing is
// added and c.menu stays null, which later calls check.
void Win32Toolkit::BuildMenuControl(Window& win, ControlId id, Control& c) {
  const ControlDef& d = c.def;
  if (d.kind == ControlKind::kMenu) {
    if (!win.menu_bar) win.menu_bar = CreateMenu();
    c.menu = CreatePopupMenu();
    AppendMenuW(win.menu_bar, MF_POPUP, reinterpret_cast<UINT_PTR>(c.menu),
                WideFromGbk(d.caption).c_str());
    return;
  }
  auto p = win.by_name.find(d.parent);
  if (p == win.by_name.end() || !controls_[p->second]->menu) return;
  c.menu = controls_[p->second]->menu;
  if (d.kind == ControlKind::kMenuSeparator) {
    AppendMenuW(c.menu, MF_SEPARATOR, 0, nullptr);
    return;
  }
  // A command id is kFirstCommand plus the item's index in win.commands: the third item added gets
  // kFirstCommand + 2.
  c.command = kFirstCommand + static_cast<UINT>(win.commands.size());
  win.commands.push_back(id);
  std::wstring caption = WideFromGbk(d.caption);
  // The shortcut's name after a tab, and the shortcut itself.
  ACCEL a{};
  // target holds the shortcut text. Only a shortcut that parses adds an accelerator and the
  // tab-separated name, which menus show at the right edge.
  if (!d.target.empty() &&
      ParseShortcut(d.target, static_cast<WORD>(c.command), &a)) {
    caption += L"\t" + WideFromUtf8(d.target);
    win.accels.push_back(a);
  }
  AppendMenuW(c.menu, MF_STRING | (d.enabled ? 0 : MF_GRAYED), c.command,
              caption.c_str());
}

// Meant to run after every control is built. Accelerators collected after this call are not in the
// table it creates.
void Win32Toolkit::FinishMenus(Window& win) {
  if (win.menu_bar) SetMenu(win.hwnd, win.menu_bar);
  if (!win.accels.empty())
    win.accelerators = CreateAcceleratorTableW(
        win.accels.data(), static_cast<int>(win.accels.size()));
}

// Each container's radio buttons make one group, opened by its first.
bool Win32Toolkit::FirstRadioOfGroup(const Control& c) const {
  // True only when no other radio with the same window and parent is in controls_. During
  // BuildControl, later radios do not exist yet, so this picks the earliest-built radio of each
  // container.
  for (const auto& other : controls_)
    if (other.get() != &c && other->window == c.window &&
        other->def.kind == ControlKind::kRadio &&
        other->def.parent == c.def.parent)
      return false;
  return true;
}

// What a native control needs once it exists: its key handling, its check,
// its range, its length limit.
void Win32Toolkit::SetUpNative(Control& c, ControlId id) {
  const ControlDef& d = c.def;
  switch (d.kind) {
    case ControlKind::kButton:
    case ControlKind::kEdit:
      // Buttons and edits pass through ControlSubclass, with the control id as the subclass id.
      SetWindowSubclass(c.hwnd, ControlSubclass, static_cast<UINT_PTR>(id), 0);
      break;
    case ControlKind::kRowList:
      SetUpRowList(c);
      break;
    case ControlKind::kCheckBox:
    case ControlKind::kRadio:
      SendMessageW(c.hwnd, BM_SETCHECK, d.checked ? BST_CHECKED : BST_UNCHECKED,
                   0);
      break;
    case ControlKind::kVScroll: {
      // nMax is raised by page - 1 so the thumb's top can reach d.max. With min 0, max 100 and
      // page 10: nMax is 109, nPage is 10, and the top position is 109 - 10 + 1 = 100. A page_step
      // below 1 counts as 1, which leaves nMax at d.max. The position starts at min and is
      // mirrored in c.scroll.
      SCROLLINFO si{sizeof(si),
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    d.min,
                    d.max + std::max(1, d.page_step) - 1,
                    static_cast<UINT>(std::max(1, d.page_step)),
                    d.min,
                    0};
      SetScrollInfo(c.hwnd, SB_CTL, &si, TRUE);
      c.scroll = d.min;
      break;
    }
    default:
      break;
  }
  // A max_length of 0 or below leaves the edit's default limit.
  if (d.kind == ControlKind::kEdit && d.max_length > 0)
    SendMessageW(c.hwnd, EM_LIMITTEXT, static_cast<WPARAM>(d.max_length), 0);
}

// The id is the control's index in controls_, taken before any window exists. Timers, menus and
// failed creations still hold an id and a name. A duplicate name points by_name at the newest
// control.
void Win32Toolkit::BuildControl(WindowId wid, const ControlDef& d) {
  Window& win = *windows_[wid];
  const ControlId id = static_cast<ControlId>(controls_.size());
  controls_.push_back(std::make_unique<Control>());
  Control& c = *controls_.back();
  c.window = wid;
  c.def = d;
  c.rect = {d.left, d.top, d.width, d.height};
  c.colour = d.text_colour;
  c.enabled = d.enabled;
  win.by_name[d.name] = id;
  // Timers and menu entries never get a window of their own.
  switch (d.kind) {
    case ControlKind::kTimer:
      return;
    case ControlKind::kMenu:
    case ControlKind::kMenuItem:
    case ControlKind::kMenuSeparator:
      BuildMenuControl(win, id, c);
      return;
    default:
      break;
  }
  HWND parent = ParentHandle(win, d);
  // The parent's record shows whether this page belongs to a page stack.
  const Control* parent_control =
      d.parent.empty() ? nullptr : At(Find(wid, d.parent));
  const bool in_stack =
      parent_control && parent_control->def.kind == ControlKind::kPages;
  if (d.kind == ControlKind::kPage && in_stack) {
    // A page fills its stack; only the current one shows.
    c.rect = {0, 0, parent_control->rect.width, parent_control->rect.height};
  }
  Native n = NativeOf(d);
  // Only the first page of a stack starts visible, because later pages find the stack's pages list
  // already non-empty. SetPage shows the others.
  if (d.kind == ControlKind::kPage && in_stack &&
      !parent_control->pages.empty())
    n.style &= ~WS_VISIBLE;
  void* create_param = nullptr;
  // This pointer comparison works because NativeOf returns the kViewClass constant itself. The
  // view keeps pointers to c.def and c.picture, which stay valid as controls_ grows because each
  // Control is held by a unique_ptr. It is handed over as the create parameter, so it exists
  // before its window does.
  if (n.cls == kViewClass) {
    c.view = std::make_unique<View>(ViewKindOf(d), c.def, &c.picture);
    c.view->dpi = win.dpi;
    c.view->text = WideFromGbk(d.caption);
    // The callbacks capture the id rather than the record. A chart reports the clicked dot's x as
    // the event's value.
    if (d.clickable)
      c.view->on_click = [this, id] {
        Dispatch(id, EventKind::kClick, 0, {InputDevice::kMouse, false, 0});
      };
    if (d.kind == ControlKind::kChart)
      c.view->on_dot = [this, id](int x) {
        Dispatch(id, EventKind::kClick, x, {InputDevice::kMouse, false, 0});
      };
    create_param = c.view.get();
  }
  // WS_GROUP on each container's first radio starts a new group for the dialog keyboard
  // navigation.
  if (d.kind == ControlKind::kRadio && FirstRadioOfGroup(c))
    n.style |= WS_GROUP;
  if (!d.enabled) n.style |= WS_DISABLED;
  // Views keep their text in view->text, and a group box's caption goes on its frame, so neither
  // window gets a title.
  const std::wstring caption =
      (n.cls == kViewClass || d.kind == ControlKind::kGroupBox)
          ? std::wstring()
          : WideFromGbk(d.caption);
  // Created at zero size. Place sets the real rectangle last.
  c.hwnd =
      CreateWindowExW(n.ex_style, n.cls, caption.c_str(), n.style, 0, 0, 0, 0,
                      parent, nullptr, GetModuleHandleW(nullptr), create_param);
  // If creation fails, the record stays with a null hwnd, and the operations check for that.
  if (!c.hwnd) return;
  // Maps the handle back to its id for messages and for Focus().
  control_of_[c.hwnd] = id;
  // FontFor caches its fonts, so controls with the same face, height, weight and DPI share one
  // font.
  HFONT font = FontFor(d.font, win.dpi);
  SendMessageW(c.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (d.kind == ControlKind::kGroupBox) {
    // The frame and its caption, under the group's own controls.
    c.frame = CreateWindowExW(
        0, L"BUTTON", WideFromGbk(d.caption).c_str(),
        WS_CHILD | WS_VISIBLE | BS_GROUPBOX | WS_CLIPSIBLINGS, 0, 0, 0, 0,
        c.hwnd, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(c.frame, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  // Pages join the stack in build order, and a page's position in that list is the number SetPage
  // takes.
  if (d.kind == ControlKind::kPage && in_stack)
    At(Find(wid, d.parent))->pages.push_back(id);
  SetUpNative(c, id);
  Place(c);
}

}  // namespace velquist
