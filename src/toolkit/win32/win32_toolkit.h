// The toolkit on the plain Win32 API: windows and controls of USER32 and
// COMCTL32, built from their definitions in the designed 96 DPI pixels and
// scaled to each window's DPI; events go to the handlers bound by control
// name. Texts cross into UTF-16 here and nowhere else.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/picture_source.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/input_clock.h"
#include "toolkit/win32/views.h"
#include "toolkit/win32/win32_api.h"

namespace velquist {

class View;

class Win32Toolkit : public Toolkit {
 public:
  Win32Toolkit();
  ~Win32Toolkit() override;

  WindowId OpenMainWindow(const WindowDef& def,
                          WindowHandlers handlers) override;
  void OpenModal(const WindowDef& def, WindowHandlers handlers,
                 WindowId owner) override;
  WindowId OpenWindow(const WindowDef& def, WindowHandlers handlers,
                      WindowId owner) override;
  void ActivateWindow(WindowId w) override;
  void CloseWindow(WindowId window) override;
  int RunMessageLoop() override;
  void EndProgram() override;
  bool Ending() const override { return ending_; }
  ControlId Find(WindowId window, const std::string& name) const override;
  Text GetText(ControlId c) const override;
  void SetText(ControlId c, const Text& text) override;
  bool IsEnabled(ControlId c) const override;
  void SetEnabled(ControlId c, bool enabled) override;
  bool IsChecked(ControlId c) const override;
  void SetChecked(ControlId c, bool checked) override;
  int GetPage(ControlId c) const override;
  void SetPage(ControlId c, int page) override;
  Bytes GetPicture(ControlId c) const override;
  void SetPicture(ControlId c, const Bytes& data) override;
  void SetPictureFile(ControlId c, const std::string& path) override;
  int GetTimerPeriod(ControlId c) const override;
  void SetTimerPeriod(ControlId c, int ms) override;
  Rect GetRect(ControlId c) const override;
  void SetRect(ControlId c, const Rect& r) override;
  int GetScrollPos(ControlId c) const override;
  void SetScrollPos(ControlId c, int pos) override;
  void SetFocus(ControlId c) override;
  ControlId Focus() const override;
  Colour GetTextColour(ControlId c) const override;
  void SetTextColour(ControlId c, Colour colour) override;
  Rect GetWindowRect(WindowId w) const override;
  void SetWindowRect(WindowId w, const Rect& r) override;
  std::pair<int, int> GetClientSize(WindowId w) const override;
  Rect WorkArea(WindowId w) const override;
  void SetBorderStyle(WindowId w, BorderStyle style) override;
  Answer MessageBox(const Text& text, MessageKind kind,
                    const Text& title) override;
  void ProcessEvents() override;
  void SetClipboardText(const Text& text) override;
  void ListAdd(ControlId c, const Text& item) override;
  int ListSelected(ControlId c) const override;
  Text ListItem(ControlId c, int index) const override;
  void ListSelect(ControlId c, int index) override;
  void SetToolTip(ControlId c, const Text& tip) override;
  void SetDimmed(ControlId c, bool dimmed) override;
  void SetPictureTurn(ControlId c, int quarter_turns) override;
  int GetPictureTurn(ControlId c) const override;
  void SetChart(ControlId c, const ChartData& data) override;
  void SetRows(ControlId c, int count, std::function<Text(int)> row) override;
  std::string SaveFileName(WindowId owner, const Text& title,
                           const std::string& suggested,
                           const Text& filter) override;
  uint32_t UptimeMs() const override;
  InputEvent CurrentInput() const override { return current_input_; }
  void ListenForSecondStart(const std::string& key) override;
  bool BringRunningCopyForward(const std::string& key) override;
  // A second start asked for the program's windows: 1 when one came forward.
  LRESULT BringWindowsForward();

  // For tests: the window and control handles, the last window of a name.
  HWND WindowHandle(WindowId w) const;
  HWND ControlHandle(ControlId c) const;
  WindowId LastWindow(const std::string& name) const;
  // Whether a picture box shows a decoded picture (not blank).
  bool PictureShown(ControlId c) const;
  bool PressHooksInPlace() const { return clock_.Hooked(); }

  // The one toolkit of the process, for the window procedures.
  static Win32Toolkit* Current() { return current_; }

  struct Control;
  struct Window;

  // Called by the window procedures (window_procs.cpp).
  LRESULT OnWindowMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT OnPanelMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT OnButtonMessage(ControlId id, HWND hwnd, UINT msg, WPARAM wp,
                          LPARAM lp);
  LRESULT OnEditMessage(ControlId id, HWND hwnd, UINT msg, WPARAM wp,
                        LPARAM lp);
  CharResult Dispatch(ControlId c, EventKind kind, int arg,
                      const InputEvent& in = {});
  Control* At(ControlId c) const;
  ControlId ControlOf(HWND hwnd) const;
  WindowId WindowOf(HWND hwnd) const;
  Window* WindowAt(WindowId w) const;
  // The device and press stamp of the message being handled.
  InputEvent InputOf(HWND hwnd, UINT msg, InputDevice device) const;

 private:
  WindowId Build(const WindowDef& def, WindowHandlers handlers, WindowId owner);
  void BuildControl(WindowId w, const ControlDef& d);
  void BuildMenuControl(Window& win, ControlId id, Control& c);
  bool FirstRadioOfGroup(const Control& c) const;
  void SetUpNative(Control& c, ControlId id);
  void FinishMenus(Window& win);
  HWND ParentHandle(const Window& win, const ControlDef& d) const;
  // Puts a control at its designed rectangle scaled to its window's DPI.
  void Place(Control& c);
  void Relayout(WindowId w);
  void Destroy(WindowId w, bool run_handler);
  void Show(WindowId w);
  // One message from the queue: stamped, kept from repeating, translated.
  void Handle(MSG& m);
  bool TakesRepeats(HWND hwnd) const;
  // Space, Esc and the owner's shortcuts (window_keys.cpp); true when taken.
  bool RouteWindowKeys(const MSG& m, WindowId from);
  bool RouteSpace(const MSG& m, WindowId from);
  ControlId FirstSpaceButton(WindowId w) const;
  bool IsSpaceButton(WindowId w, HWND h) const;
  bool ForwardWheel(const MSG& m);
  void ScrollTo(ControlId c, int pos, bool notify);
  void ShowPage(Control& pages, int page);
  void CheckRadio(Control& c, bool on);
  // Disables every window of the program but `except`; the list to enable
  // again.
  std::vector<HWND> DisableOthers(HWND except);
  static void EnableAgain(const std::vector<HWND>& windows);
  HWND ActiveOwner() const;
  void OnCommand(HWND from, WPARAM wp, LPARAM lp);
  void OnScroll(HWND bar, WPARAM wp);
  LRESULT OnColour(HWND control, HDC dc);
  // Row lists (row_list.cpp).
  void SetUpRowList(Control& c);
  void FitRowListColumn(Control& c);
  int RowListSelected(const Control& c) const;
  void RowListSelect(Control& c, int index);

 public:
  LRESULT OnNotify(const NMHDR* n);

 private:
  static Win32Toolkit* current_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<Window>> windows_;
  std::unordered_map<HWND, ControlId> control_of_;
  std::unordered_map<HWND, WindowId> window_of_;
  InputClock clock_;
  HWND helper_ = nullptr;    // owns the clipboard
  HWND listener_ = nullptr;  // answers a second start
  bool ending_ = false;
  bool loop_running_ = false;
  InputEvent current_input_;
  MSG current_msg_{};
  int wheel_remainder_ = 0;
  // The space button the Space that is down went to, and its press.
  ControlId space_target_ = kNoControl;
  InputEvent space_press_;
};

// What the toolkit keeps per control and per window.
struct Win32Toolkit::Control {
  WindowId window = kNoWindow;
  ControlDef def;
  Rect rect;  // designed pixels, relative to the parent control
  HWND hwnd = nullptr;
  HWND frame = nullptr;  // group boxes: the drawn frame under the children
  HMENU menu = nullptr;  // menus: their pop-up; items: the pop-up they are in
  UINT command = 0;      // menu items
  PictureSource picture;
  int turn = 0;  // pictures: clockwise quarter turns
  int period = 0;
  Colour colour;
  bool enabled = true;
  bool checked = false;  // menu items
  int page = 0;          // page stacks
  std::vector<ControlId> pages;
  int scroll = 0;  // scroll bars
  std::unique_ptr<View> view;
  std::set<WPARAM> keys_down;  // edit boxes: keys pressed in the box
  InputEvent press;            // buttons: the press behind the next click
  bool tip = false;
  // Row lists: the rows, and whether a change is the program's own.
  int rows = 0;
  std::function<Text(int)> row;
  bool quiet = false;
};

struct Win32Toolkit::Window {
  WindowDef def;
  WindowHandlers handlers;
  HWND hwnd = nullptr;
  WindowId owner = kNoWindow;
  BorderStyle border = BorderStyle::kSizable;
  bool alive = true;
  // Set from the first close until the window is gone: a second close and
  // the controls' events are ignored meanwhile.
  bool closing = false;
  int dpi = 96;
  HMENU menu_bar = nullptr;
  HACCEL accelerators = nullptr;
  std::vector<ACCEL> accels;
  std::vector<ControlId> commands;  // command - kFirstCommand -> menu item
  std::map<std::string, ControlId> by_name;
  HWND tooltip = nullptr;
  HWND last_focus = nullptr;  // given back when the window is activated
  // Modal windows: the windows they disabled, enabled again as they go.
  std::vector<HWND> disabled;
};

}  // namespace velquist
