// A toolkit without a display: controls are records, message boxes are
// answered from a queue, modal windows run a script, the uptime counter and
// the timers are driven by the caller. It makes every handler testable.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "toolkit/picture_source.h"
#include "toolkit/toolkit.h"

namespace velquist {

class MemoryToolkit : public Toolkit {
 public:
  struct Message {
    Text text;
    MessageKind kind;
    Text title;
  };

  // --- Toolkit ---
  WindowId OpenMainWindow(const WindowDef& def,
                          WindowHandlers handlers) override;
  void OpenModal(const WindowDef& def, WindowHandlers handlers,
                 WindowId owner) override;
  WindowId OpenWindow(const WindowDef& def, WindowHandlers handlers,
                      WindowId owner) override;
  void ActivateWindow(WindowId w) override { active_window = w; }
  void CloseWindow(WindowId window) override;
  int RunMessageLoop() override { return 0; }
  void EndProgram() override;
  bool Ending() const override { return ending_; }
  ControlId Find(WindowId window, const std::string& name) const override;
  Text GetText(ControlId c) const override { return At(c).text; }
  void SetText(ControlId c, const Text& text) override { At(c).text = text; }
  bool IsEnabled(ControlId c) const override { return At(c).enabled; }
  void SetEnabled(ControlId c, bool on) override;
  bool IsChecked(ControlId c) const override { return At(c).checked; }
  void SetChecked(ControlId c, bool on) override;
  int GetPage(ControlId c) const override { return At(c).page; }
  void SetPage(ControlId c, int page) override;
  Bytes GetPicture(ControlId c) const override;
  void SetPicture(ControlId c, const Bytes& d) override;
  void SetPictureFile(ControlId c, const std::string& path) override;
  int GetTimerPeriod(ControlId c) const override { return At(c).period; }
  void SetTimerPeriod(ControlId c, int ms) override;
  Rect GetRect(ControlId c) const override { return At(c).rect; }
  void SetRect(ControlId c, const Rect& r) override { At(c).rect = r; }
  int GetScrollPos(ControlId c) const override { return At(c).scroll; }
  void SetScrollPos(ControlId c, int pos) override;
  void SetFocus(ControlId c) override { focus_ = c; }
  ControlId Focus() const override { return focus_; }
  Colour GetTextColour(ControlId c) const override { return At(c).colour; }
  void SetTextColour(ControlId c, Colour v) override { At(c).colour = v; }
  Rect GetWindowRect(WindowId w) const override { return windows_[w].outer; }
  void SetWindowRect(WindowId w, const Rect& r) override;
  std::pair<int, int> GetClientSize(WindowId w) const override;
  Rect WorkArea(WindowId) const override { return work_area; }
  void SetBorderStyle(WindowId w, BorderStyle style) override;
  Answer MessageBox(const Text& text, MessageKind kind,
                    const Text& title) override;
  void ProcessEvents() override;
  void SetClipboardText(const Text& text) override { clipboard = text; }
  void ListAdd(ControlId c, const Text& item) override;
  int ListSelected(ControlId c) const override { return At(c).selected; }
  Text ListItem(ControlId c, int index) const override;
  void ListSelect(ControlId c, int index) override;
  void SetRows(ControlId c, int count, std::function<Text(int)> row) override;
  void SetToolTip(ControlId c, const Text& tip) override {
    At(c).tooltip = tip;
  }
  void SetDimmed(ControlId c, bool on) override { At(c).dimmed = on; }
  void SetPictureTurn(ControlId c, int quarter_turns) override {
    At(c).turn = ((quarter_turns % 4) + 4) % 4;
  }
  int GetPictureTurn(ControlId c) const override { return At(c).turn; }
  void SetChart(ControlId c, const ChartData& data) override;
  std::string SaveFileName(WindowId owner, const Text& title,
                           const std::string& suggested,
                           const Text& filter) override;
  uint32_t UptimeMs() const override { return uptime; }
  InputEvent CurrentInput() const override { return input_; }

  // --- What a test drives ---
  // A click as a user makes it: nothing when the control is disabled; check
  // boxes toggle, radio buttons select themselves and clear their siblings.
  void Click(ControlId c);
  // A timer tick, delivered only while the timer runs.
  void Tick(ControlId timer);
  // A typed character through the input mode and the window's filter.
  void Type(ControlId edit, const std::string& chars);
  void KeyUp(ControlId edit, int key);
  // The mouse button goes down or up over a control, at the platform time
  // `time` (none: the platform gave no timestamp). A button clicks when
  // released over it, or at once when it acts on the press.
  void MousePress(ControlId c, std::optional<uint32_t> time = std::nullopt);
  void MouseRelease(ControlId c);
  // A key goes down or up on the control with the focus. In a row list Up
  // and Down move the selection (a kClick) and Delete is a kKeyDown, repeats
  // included, as the desktop repeats them. `repeat` marks the
  // platform's auto-repeat; a press of a key already down counts as one
  // too. Repeats never press, click or toggle anything. Space works buttons,
  // check boxes and radio buttons as on the desktop: a click on release, or
  // on the press for a button that acts on it. In a window with space
  // buttons (or beside an owner that has them) Space works those instead,
  // without moving the focus (WindowDef::space_buttons).
  void PressKey(int key, std::optional<uint32_t> time = std::nullopt,
                bool repeat = false);
  void ReleaseKey(int key);
  // The user moves a scroll bar; an event only when the position changes.
  void Scroll(ControlId bar, int pos);
  // The user picks item `index` of a combo box or row `index` of a row
  // list (with the mouse).
  void Choose(ControlId combo, int index);
  // A click on a chart near its dot at x.
  void ClickChart(ControlId chart, int x);
  // Resizes a window's client area as the user would.
  void ResizeClient(WindowId w, int width, int height);

  bool IsAlive(WindowId w) const { return windows_[w].alive; }
  const ChartData& Chart(ControlId c) const { return At(c).chart; }
  const Text& ToolTip(ControlId c) const { return At(c).tooltip; }
  bool IsDimmed(ControlId c) const { return At(c).dimmed; }
  // The file a picture box shows, empty when it was given bytes.
  const std::string& PictureFile(ControlId c) const {
    return At(c).picture.file();
  }
  int ChartUpdates(ControlId c) const { return At(c).chart_updates; }
  int ListCount(ControlId c) const {
    return At(c).def.kind == ControlKind::kRowList
               ? At(c).rows
               : static_cast<int>(At(c).items.size());
  }
  const ControlDef& Def(ControlId c) const { return At(c).def; }
  std::vector<ControlId> ControlsOf(WindowId w) const;
  WindowId LastWindow(const std::string& name) const;

  uint32_t uptime = 0;
  Rect work_area{0, 0, 1280, 1024};
  Text clipboard;
  std::deque<Answer> answers;     // message box answers, front first
  std::vector<Message> messages;  // every message box shown
  int process_events_calls = 0;
  // Run inside ProcessEvents, so a test can land an event mid-loop.
  std::function<void()> on_process_events;
  // Run while a modal window of that name is open; it closes afterwards if
  // the script did not.
  std::map<std::string, std::function<void(WindowId)>> modal_scripts;
  // Save dialogs: each takes the front answer (a path, or "" for Cancel);
  // with none left it is cancelled. Every dialog is recorded.
  std::deque<std::string> save_file_answers;
  struct SaveDialog {
    Text title;
    std::string suggested;
    Text filter;
  };
  std::vector<SaveDialog> save_dialogs;
  WindowId active_window = kNoWindow;

 private:
  struct Control {
    WindowId window;
    ControlDef def;
    Text text;
    bool enabled = true;
    bool checked = false;
    int page = 0;
    PictureSource picture;
    int period = 0;
    Rect rect;
    int scroll = 0;
    Colour colour;
    std::vector<Text> items;
    int selected = -1;
    int rows = 0;  // row lists
    std::function<Text(int)> row;
    bool down = false;  // pressed and not yet released
    InputEvent press;   // what pressed it down
    ChartData chart;
    int chart_updates = 0;
    Text tooltip;
    bool dimmed = false;
    int turn = 0;
  };
  struct Window {
    WindowDef def;
    WindowHandlers handlers;
    Rect outer;
    BorderStyle border = BorderStyle::kNone;
    bool alive = true;
    WindowId owner = kNoWindow;
    bool closing = false;
    std::map<std::string, ControlId> by_name;
  };

  Control& At(ControlId c) { return controls_.at(c); }
  const Control& At(ControlId c) const { return controls_.at(c); }
  WindowId Create(const WindowDef& def, WindowHandlers handlers);
  CharResult Dispatch(ControlId c, EventKind kind, int arg,
                      const InputEvent& in = {});
  // The click of a user's press or release: state change, focus, handler.
  void UserClick(ControlId c, const InputEvent& in, bool take_focus = true);
  // The control a Space works: the focused one, or a space button.
  ControlId SpaceTarget() const;
  // A key on a focused row list; true when the list took it.
  bool RowListKey(int key);
  // Frame extents of a border style: sides, caption (menu bar included).
  void Frame(WindowId w, int& side, int& top) const;

  std::vector<Control> controls_;
  std::vector<Window> windows_;
  ControlId focus_ = kNoControl;
  bool ending_ = false;
  InputEvent input_;
  std::set<int> keys_down_;
  ControlId space_down_ = kNoControl;  // what the Space press went to
  bool space_routed_ = false;          // ... from another control
};

}  // namespace velquist
