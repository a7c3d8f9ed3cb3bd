/*
 * Keeps every window and control in vectors indexed by WindowId and ControlId. Destroy does not
 * remove entries; it marks the window not alive, so ids stay usable, and two hash maps lead from
 * native handles back to ids. Build creates the native window and its controls, then centres the
 * window at the design size scaled to its DPI. The Open functions run the created handler before
 * Show. OpenModal runs its own message loop with every other window disabled until its window
 * dies. CloseWindow asks close_query and closes owned windows first; Destroy kills timers, unmaps
 * handles and posts a quit when an ownerless window goes while RunMessageLoop runs.
 */
#include "toolkit/win32/win32_toolkit.h"

#include <objbase.h>

#include <algorithm>

#include "toolkit/win32/fonts.h"
#include "toolkit/win32/win32_internal.h"
#include "toolkit/win32/win32_text.h"

namespace velquist {

// The constructor sets the current toolkit; the destructor clears it only if it still points to
// that toolkit.
Win32Toolkit* Win32Toolkit::current_ = nullptr;

namespace {

void RegisterClasses() {
  // The classes are registered once per process, even if a second toolkit is constructed.
  static bool done = false;
  if (done) return;
  done = true;
  HINSTANCE self = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.hInstance = self;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpfnWndProc = WindowProc;
  wc.lpszClassName = kWindowClass;
  // The icon of the executable's resources, when it has one.
  wc.hIcon = LoadIconW(self, MAKEINTRESOURCEW(1));
  wc.hIconSm = static_cast<HICON>(
      LoadImageW(self, MAKEINTRESOURCEW(1), IMAGE_ICON, 16, 16, 0));
  RegisterClassExW(&wc);
  // The same struct is reused, so the panel and view classes keep the arrow cursor and instance
  // but get no icon.
  wc.hIcon = wc.hIconSm = nullptr;
  wc.lpfnWndProc = PanelProc;
  wc.lpszClassName = kPanelClass;
  RegisterClassExW(&wc);
  // Set only after the panel class is registered, so only views receive double-click messages.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ViewProc;
  wc.lpszClassName = kViewClass;
  RegisterClassExW(&wc);
}

RECT PrimaryWorkArea() {
  // The 1024x768 fallback stays if the query fails.
  RECT r{0, 0, 1024, 768};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
  return r;
}

}  // namespace

HBRUSH BrushOf(Colour c) {
  // Each colour's brush stays in the map for the rest of the run, so a caller must not delete it.
  static std::map<COLORREF, HBRUSH> brushes;
  const COLORREF ref = Ref(c);
  auto it = brushes.find(ref);
  if (it != brushes.end()) return it->second;
  return brushes[ref] = CreateSolidBrush(ref);
}

Win32Toolkit::Win32Toolkit() {
  current_ = this;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES |
                                            ICC_TAB_CLASSES |
                                            ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&icc);
  RegisterClasses();
  // A message-only window of the panel class, never shown.
  helper_ = CreateWindowExW(0, kPanelClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
}

Win32Toolkit::~Win32Toolkit() {
  // Newest first: an owned window always has a higher id than its owner, so it goes first.
  for (WindowId w = static_cast<WindowId>(windows_.size()) - 1; w >= 0; --w)
    if (windows_[w]->alive) DestroyWindow(windows_[w]->hwnd);
  // Tables are freed for every window, including those already destroyed.
  for (auto& w : windows_)
    if (w->accelerators) DestroyAcceleratorTable(w->accelerators);
  if (helper_) DestroyWindow(helper_);
  if (listener_) DestroyWindow(listener_);
  if (current_ == this) current_ = nullptr;
}

Win32Toolkit::Control* Win32Toolkit::At(ControlId c) const {
  if (c < 0 || c >= static_cast<ControlId>(controls_.size())) return nullptr;
  return controls_[c].get();
}

Win32Toolkit::Window* Win32Toolkit::WindowAt(WindowId w) const {
  if (w < 0 || w >= static_cast<WindowId>(windows_.size())) return nullptr;
  return windows_[w].get();
}

ControlId Win32Toolkit::ControlOf(HWND hwnd) const {
  // A child of a control (a combo box's list) counts as the control.
  for (HWND h = hwnd; h; h = GetParent(h)) {
    auto it = control_of_.find(h);
    if (it != control_of_.end()) return it->second;
    if (window_of_.count(h)) break;
  }
  return kNoControl;
}

WindowId Win32Toolkit::WindowOf(HWND hwnd) const {
  auto it = window_of_.find(hwnd);
  return it == window_of_.end() ? kNoWindow : it->second;
}

HWND Win32Toolkit::WindowHandle(WindowId w) const {
  const Window* win = WindowAt(w);
  return win && win->alive ? win->hwnd : nullptr;
}

HWND Win32Toolkit::ControlHandle(ControlId c) const {
  const Control* ctl = At(c);
  return ctl ? ctl->hwnd : nullptr;
}

WindowId Win32Toolkit::LastWindow(const std::string& name) const {
  for (WindowId w = static_cast<WindowId>(windows_.size()) - 1; w >= 0; --w)
    if (windows_[w]->def.name == name) return w;
  return kNoWindow;
}

CharResult Win32Toolkit::Dispatch(ControlId id, EventKind kind, int arg,
                                  const InputEvent& in) {
  Control* c = At(id);
  if (!c) return CharResult::Pass();
  Window& w = *windows_[c->window];
  // Events are dropped while the window is closing or the program is ending.
  if (!w.alive || w.closing || ending_) return CharResult::Pass();
  return w.handlers.Run(c->def.name, kind, arg, in, current_input_);
}

WindowId Win32Toolkit::Build(const WindowDef& def, WindowHandlers handlers,
                             WindowId owner) {
  // The index the new window will take in windows_.
  const WindowId id = static_cast<WindowId>(windows_.size());
  auto win = std::make_unique<Window>();
  win->def = def;
  win->handlers = std::move(handlers);
  win->owner = owner;
  HWND owner_hwnd = WindowHandle(owner);
  // Created at 100x100 and moved and sized below, once its DPI is known.
  win->hwnd = CreateWindowExW(
      0, kWindowClass, WideFromGbk(def.title).c_str(),
      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
          WS_CLIPCHILDREN | (def.minimise_box ? WS_MINIMIZEBOX : 0) |
          (def.maximise_box ? WS_MAXIMIZEBOX : 0),
      CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, owner_hwnd, nullptr,
      GetModuleHandleW(nullptr), nullptr);
  // The DPI is read before the controls are built, so they scale to it.
  win->dpi = WindowDpi(win->hwnd);
  // The window is mapped and stored before its controls are built, because they refer to it by id.
  window_of_[win->hwnd] = id;
  windows_.push_back(std::move(win));
  for (const ControlDef& d : def.controls) BuildControl(id, d);
  Window& w = *windows_[id];
  FinishMenus(w);
  // A group's frame goes under the group's controls (a window's first
  // child is its top one).
  for (auto& c : controls_)
    if (c->window == id && c->frame)
      SetWindowPos(c->frame, HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Designed without a frame: the outer size is the designed client size,
  // centred on the screen; the created handler grows it by the frame.
  const int width = ScaleTo(def.client_width, w.dpi);
  const int height = ScaleTo(def.client_height, w.dpi);
  const RECT area = PrimaryWorkArea();
  // Example: a work area 1920 wide and a width of 400 gives x = 760.
  SetWindowPos(w.hwnd, nullptr,
               area.left + (area.right - area.left - width) / 2,
               area.top + (area.bottom - area.top - height) / 2, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  return id;
}

void Win32Toolkit::Show(WindowId id) {
  Window& w = *windows_[id];
  if (w.def.keys_to_owner) {
    // Beside its owner: the keyboard stays with the owner.
    ShowWindow(w.hwnd, SW_SHOWNOACTIVATE);
    // A stale or missing last_focus is replaced by the first tab stop.
    if (!w.last_focus || !IsWindow(w.last_focus))
      w.last_focus = GetNextDlgTabItem(w.hwnd, nullptr, FALSE);
    UpdateWindow(w.hwnd);
    return;
  }
  ShowWindow(w.hwnd, SW_SHOW);
  SetForegroundWindow(w.hwnd);
  // The control the logic chose, or else the first that takes the keyboard
  // (as a dialog starts in its first box).
  if (!w.last_focus || !IsWindow(w.last_focus))
    w.last_focus = GetNextDlgTabItem(w.hwnd, nullptr, FALSE);
  // Skipped when the window has no tab stop.
  if (w.last_focus) ::SetFocus(w.last_focus);
  UpdateWindow(w.hwnd);
}

WindowId Win32Toolkit::OpenMainWindow(const WindowDef& def,
                                      WindowHandlers handlers) {
  const WindowId id = Build(def, std::move(handlers), kNoWindow);
  Window& w = *windows_[id];
  if (w.handlers.created) w.handlers.created(id);
  // The created handler may close the window or end the program.
  if (!ending_ && w.alive) Show(id);
  return id;
}

std::vector<HWND> Win32Toolkit::DisableOthers(HWND except) {
  std::vector<HWND> disabled;
  for (auto& w : windows_)
    if (w->alive && w->hwnd != except && IsWindowEnabled(w->hwnd)) {
      EnableWindow(w->hwnd, FALSE);
      disabled.push_back(w->hwnd);
    }
  return disabled;
}

void Win32Toolkit::EnableAgain(const std::vector<HWND>& windows) {
  for (HWND h : windows)
    if (IsWindow(h)) EnableWindow(h, TRUE);
}

void Win32Toolkit::OpenModal(const WindowDef& def, WindowHandlers handlers,
                             WindowId owner) {
  const WindowId id = Build(def, std::move(handlers), owner);
  Window* w = windows_[id].get();
  if (w->handlers.created) w->handlers.created(id);
  if (ending_ || !w->alive) return;
  // Modal for the whole program: every other window waits, and the button
  // that opened it (still holding the mouse while its click is handled)
  // lets the mouse go.
  ReleaseCapture();
  w->disabled = DisableOthers(w->hwnd);
  Show(id);
  MSG m;
  // Ends when this window dies or the program ends; the caller then continues after its OpenModal
  // call.
  while (w->alive && !ending_) {
    const BOOL got = GetMessageW(&m, nullptr, 0, 0);
    if (got <= 0) {
      // The program's end: the outer loop must see it too.
      PostQuitMessage(got == 0 ? static_cast<int>(m.wParam) : 0);
      break;
    }
    Handle(m);
  }
  // Still alive only when the program is ending; otherwise Destroy has already enabled the windows
  // again.
  if (w->alive) {
    EnableAgain(w->disabled);
    w->disabled.clear();
  }
}

WindowId Win32Toolkit::OpenWindow(const WindowDef& def, WindowHandlers handlers,
                                  WindowId owner) {
  const WindowId id = Build(def, std::move(handlers), owner);
  Window& w = *windows_[id];
  if (w.handlers.created) w.handlers.created(id);
  if (!ending_ && w.alive) Show(id);
  return id;
}

void Win32Toolkit::ActivateWindow(WindowId id) {
  HWND h = WindowHandle(id);
  if (!h) return;
  // A minimised window is restored before it is brought forward.
  if (IsIconic(h)) ShowWindow(h, SW_RESTORE);
  SetForegroundWindow(h);
  SetActiveWindow(h);
}

void Win32Toolkit::Destroy(WindowId id, bool run_handler) {
  Window& w = *windows_[id];
  if (!w.alive) return;
  // The destroying handler lets events run; a close arriving then must not
  // run it a second time.
  if (w.closing && run_handler) return;
  // Set before the handler runs and never cleared, so a close that arrives during the handler is
  // ignored.
  w.closing = true;
  if (run_handler && w.handlers.destroying) w.handlers.destroying(id);
  w.alive = false;
  for (ControlId c = 0; c < static_cast<ControlId>(controls_.size()); ++c) {
    Control& ctl = *controls_[c];
    if (ctl.window != id) continue;
    // A control's timer id is its ControlId plus 1, e.g. control 0 uses timer 1.
    if (ctl.period > 0) KillTimer(w.hwnd, static_cast<UINT_PTR>(c) + 1);
    ctl.period = 0;
    if (ctl.hwnd) control_of_.erase(ctl.hwnd);
    ctl.hwnd = nullptr;
    ctl.frame = nullptr;
  }
  // The windows a modal one disabled come back before it goes, so that the
  // system gives the activation back to its owner.
  EnableAgain(w.disabled);
  w.disabled.clear();
  // Unmapped before DestroyWindow, so messages sent while the window is being destroyed no longer
  // find its id.
  window_of_.erase(w.hwnd);
  DestroyWindow(w.hwnd);
  // Closing an ownerless window ends RunMessageLoop.
  if (w.owner == kNoWindow && loop_running_) PostQuitMessage(0);
}

void Win32Toolkit::CloseWindow(WindowId id) {
  Window* win = WindowAt(id);
  if (!win || !win->alive || win->closing) return;
  // closing is set while the question is asked, so a second close meanwhile is ignored; the
  // handler may itself destroy the window.
  if (!ending_ && win->handlers.close_query) {
    win->closing = true;
    const bool go = win->handlers.close_query(id);
    win->closing = false;
    if (!go || !win->alive) return;
  }
  // Owned windows go before their owner.
  for (WindowId o = static_cast<WindowId>(windows_.size()) - 1; o > id; --o)
    if (windows_[o]->alive && windows_[o]->owner == id) CloseWindow(o);
  // When the program is ending, the destroying handler is skipped.
  Destroy(id, !ending_);
}

int Win32Toolkit::RunMessageLoop() {
  if (ending_) return 0;
  bool any = false;
  for (auto& w : windows_) any = any || w->alive;
  // With no live window, there is no loop to run.
  if (!any) return 0;
  loop_running_ = true;
  MSG m{};
  int code = 0;
  for (;;) {
    const BOOL got = GetMessageW(&m, nullptr, 0, 0);
    if (got == 0) {
      code = static_cast<int>(m.wParam);
      break;
    }
    if (got < 0) break;
    Handle(m);
  }
  loop_running_ = false;
  // Ending the program always returns 0.
  return ending_ ? 0 : code;
}

void Win32Toolkit::EndProgram() {
  ending_ = true;
  // Every window is destroyed without its handler, newest first; Destroy skips those already gone.
  for (WindowId w = static_cast<WindowId>(windows_.size()) - 1; w >= 0; --w)
    Destroy(w, false);
  if (loop_running_) PostQuitMessage(0);
}

void Win32Toolkit::ProcessEvents() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) {
      // WM_QUIT is posted again so the outer loop still sees it and ends.
      PostQuitMessage(static_cast<int>(m.wParam));
      return;
    }
    Handle(m);
  }
}

uint32_t Win32Toolkit::UptimeMs() const { return CounterMs(); }

ControlId Win32Toolkit::Find(WindowId window, const std::string& name) const {
  const Window* w = WindowAt(window);
  if (!w) return kNoControl;
  auto it = w->by_name.find(name);
  return it == w->by_name.end() ? kNoControl : it->second;
}

}  // namespace velquist
