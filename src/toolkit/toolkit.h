// What the program's logic may ask of a window toolkit. The logic layers talk
// to windows only through this interface; the Qt implementation lives in
// toolkit/qt/, the in-memory one (for tests, benchmarks and fuzz targets) in
// toolkit/memory/. docs/architecture.md follows one click through it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/text.h"
#include "toolkit/chart.h"
#include "toolkit/colour.h"
#include "toolkit/window_def.h"

namespace velquist {

// A live window and a control in it. Ids are never reused within a run, so a
// reference to a closed window's control simply stops working.
using WindowId = int;
using ControlId = int;
constexpr WindowId kNoWindow = -1;
constexpr ControlId kNoControl = -1;

enum class EventKind {
  // button, check box, radio button, menu item, combo box pick; a row of a
  // row list selected by the user (arg = row); a click on a chart near one
  // of its dots (arg = the dot's x, rounded)
  kClick,
  kTimer,    // periodic timer tick
  kScroll,   // scroll bar position changed; arg = new position
  kKeyUp,    // key released in an edit box; arg = key code (see Key)
  kChar,     // character typed into an edit box; arg = character code
  kKeyDown,  // Delete pressed in a row list; arg = Key::kDelete
};

// A released key: the named keys, or any other key's character code. The
// arrow keys, which have no character, lie beyond every character code.
enum class Key : int {
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kEscape = 27,
  kDelete = 127,
  kUp = 0x110001,
  kDown = 0x110002,
};

// The user's input behind the event being handled: which device, and the
// platform's timestamp of the press (milliseconds, wrapping at 2^32) when it
// gave one. A keyboard click of a button carries the time its key went down.
enum class InputDevice { kNone, kMouse, kKeyboard };
struct InputEvent {
  InputDevice device = InputDevice::kNone;
  bool has_time = false;
  uint32_t time = 0;
};

// What a kChar handler makes of the typed character.
struct CharResult {
  enum class Action { kPass, kDrop, kReplace };
  Action action = Action::kPass;
  int code = 0;  // kReplace: the character typed in its place

  static CharResult Pass() { return {}; }
  static CharResult Drop() { return {Action::kDrop, 0}; }
  static CharResult Replace(int code) { return {Action::kReplace, code}; }
};

// The frames a window may have.
enum class BorderStyle {
  kNone,       // no frame at all
  kFixed,      // a caption and a border; the size cannot change
  kFixedTool,  // a tool window's thin caption; the size cannot change
  kSizable,    // a caption and a border; the user may change the size
};

enum class MessageKind { kInformation, kError, kQuestion };
// A question is answered yes or no, every other message with OK.
enum class Answer { kOk, kYes, kNo };

// The handlers of one window, bound by control name and event.
struct WindowHandlers {
  std::function<void(WindowId)> created;
  std::function<void(WindowId)> destroying;
  // Asked before a close of the window begins (not at the program's fatal
  // end); false keeps the window open.
  std::function<bool(WindowId)> close_query;
  std::function<void(WindowId)> resized;
  // (control name, event) -> handler; the int is the event's argument and
  // the result matters only for kChar.
  std::map<std::pair<std::string, EventKind>, std::function<CharResult(int)>>
      on;

  // A click or a timer tick.
  void Bind(const std::string& control, EventKind kind,
            std::function<void()> handler) {
    on[{control, kind}] = [h = std::move(handler)](int) {
      h();
      return CharResult::Pass();
    };
  }
  // An event whose argument the handler wants: a scroll bar's new position,
  // or the index of the item the user picked in a combo box (a kClick).
  void BindWithArg(const std::string& control, EventKind kind,
                   std::function<void(int arg)> handler) {
    on[{control, kind}] = [h = std::move(handler)](int arg) {
      h(arg);
      return CharResult::Pass();
    };
  }
  void BindScroll(const std::string& control,
                  std::function<void(int position)> handler) {
    BindWithArg(control, EventKind::kScroll, std::move(handler));
  }
  void BindPick(const std::string& control,
                std::function<void(int index)> handler) {
    BindWithArg(control, EventKind::kClick, std::move(handler));
  }
  void BindKeyUp(const std::string& control, std::function<void(Key)> handler) {
    on[{control, EventKind::kKeyUp}] = [h = std::move(handler)](int key) {
      h(static_cast<Key>(key));
      return CharResult::Pass();
    };
  }
  void BindChar(const std::string& control,
                std::function<CharResult(int code)> handler) {
    on[{control, EventKind::kChar}] = std::move(handler);
  }

  // Runs the handler bound to the control's event, if any, with `in` as the
  // event's input while it runs. `current` is where the toolkit keeps that
  // input: events the handler runs itself bring their own, and this one's
  // comes back afterwards.
  CharResult Run(const std::string& control, EventKind kind, int arg,
                 const InputEvent& in, InputEvent& current) const {
    auto it = on.find({control, kind});
    if (it == on.end()) return CharResult::Pass();
    // A copy: the handler may close the window and drop this table.
    auto handler = it->second;
    const InputEvent outer = current;
    current = in;
    const CharResult r = handler(arg);
    current = outer;
    return r;
  }
};

class Toolkit {
 public:
  virtual ~Toolkit() = default;

  // Windows. The main window is shown and returns at once after its created
  // handler; every other window is modal over `owner` and returns when it
  // has been closed.
  virtual WindowId OpenMainWindow(const WindowDef& def,
                                  WindowHandlers handlers) = 0;
  virtual void OpenModal(const WindowDef& def, WindowHandlers handlers,
                         WindowId owner) = 0;
  // A window that stays open beside its owner (which keeps taking input)
  // until it or the owner is closed; returns after its created handler.
  virtual WindowId OpenWindow(const WindowDef& def, WindowHandlers handlers,
                              WindowId owner) = 0;
  // Brings an open window to the front with the keyboard.
  virtual void ActivateWindow(WindowId window) = 0;
  // Asks the close query, then runs the destroying handler and takes the
  // window down. Closing the main window ends the message loop. A close that
  // arrives while the window is already closing is ignored, and no handler
  // of a closing window runs for its controls' events.
  virtual void CloseWindow(WindowId window) = 0;
  // Runs the message loop until the main window is gone; returns the exit
  // code.
  virtual int RunMessageLoop() = 0;
  // The orderly end after a fatal message: windows go without their
  // destroying handlers and the loop (running or about to run) ends with 0.
  virtual void EndProgram() = 0;
  virtual bool Ending() const = 0;

  virtual ControlId Find(WindowId window, const std::string& name) const = 0;

  virtual Text GetText(ControlId c) const = 0;
  virtual void SetText(ControlId c, const Text& text) = 0;
  virtual bool IsEnabled(ControlId c) const = 0;
  virtual void SetEnabled(ControlId c, bool enabled) = 0;
  virtual bool IsChecked(ControlId c) const = 0;
  virtual void SetChecked(ControlId c, bool checked) = 0;
  virtual int GetPage(ControlId c) const = 0;
  virtual void SetPage(ControlId c, int page) = 0;  // clamped
  virtual Bytes GetPicture(ControlId c) const = 0;
  virtual void SetPicture(ControlId c, const Bytes& data) = 0;
  // Shows the picture in the file at `path` (native): its bytes are read
  // when the box is first drawn or GetPicture asks for them, not now, and
  // the box need not keep them. A file that cannot be read then, or holds
  // more than kCaseFileMax bytes, shows nothing and reads as no bytes.
  // SetPicture replaces it.
  virtual void SetPictureFile(ControlId c, const std::string& path) = 0;
  virtual int GetTimerPeriod(ControlId c) const = 0;
  virtual void SetTimerPeriod(ControlId c, int ms) = 0;
  virtual Rect GetRect(ControlId c) const = 0;
  virtual void SetRect(ControlId c, const Rect& r) = 0;
  virtual int GetScrollPos(ControlId c) const = 0;
  virtual void SetScrollPos(ControlId c, int pos) = 0;
  virtual void SetFocus(ControlId c) = 0;
  virtual ControlId Focus() const = 0;
  virtual Colour GetTextColour(ControlId c) const = 0;
  virtual void SetTextColour(ControlId c, Colour colour) = 0;

  // Outer rectangle (frame included) and inner size of a window.
  virtual Rect GetWindowRect(WindowId w) const = 0;
  virtual void SetWindowRect(WindowId w, const Rect& r) = 0;
  virtual std::pair<int, int> GetClientSize(WindowId w) const = 0;
  // The part of the screen showing the window that windows may cover (the
  // desktop without panels and task bars), in the coordinates of
  // GetWindowRect.
  virtual Rect WorkArea(WindowId w) const = 0;
  virtual void SetBorderStyle(WindowId w, BorderStyle style) = 0;

  virtual Answer MessageBox(const Text& text, MessageKind kind,
                            const Text& title) = 0;
  virtual void ProcessEvents() = 0;
  virtual void SetClipboardText(const Text& text) = 0;

  virtual void ListAdd(ControlId c, const Text& item) = 0;
  virtual int ListSelected(ControlId c) const = 0;
  virtual Text ListItem(ControlId c, int index) const = 0;
  // Selects an item (list and combo boxes, row lists) without an event; -1
  // for none. A row list scrolls the row into view.
  virtual void ListSelect(ControlId c, int index) = 0;
  // Row lists: `count` rows, whose texts `row(i)` gives when they are shown
  // (asked only for the rows on view, and again after each SetRows), so a
  // list of any length is ready at once. ListItem asks `row` too. Combo
  // boxes: their items become the `count` texts, all taken at once. The
  // selection stays on its row while that is below `count`, else no row is
  // selected; no event.
  virtual void SetRows(ControlId c, int count,
                       std::function<Text(int)> row) = 0;

  // The tip shown while the pointer rests on a control; empty for none.
  virtual void SetToolTip(ControlId c, const Text& tip) = 0;
  // Picture boxes: drawn faded, for a case left out of the draw.
  virtual void SetDimmed(ControlId c, bool dimmed) = 0;
  // Picture boxes: the picture drawn turned clockwise by quarter turns
  // (taken modulo 4, so -1 is 3), kept until set again, also across new
  // pictures; 0 at creation.
  virtual void SetPictureTurn(ControlId c, int quarter_turns) = 0;
  virtual int GetPictureTurn(ControlId c) const = 0;

  // Replaces what a chart control shows.
  virtual void SetChart(ControlId c, const ChartData& data) = 0;

  // The standard dialog for a file to write, over `owner`, starting at
  // `suggested` (a native UTF-8 path). `filter` is a GBK "名称 (*.ext)"; its
  // extension is added to a name typed without one, and replacing an
  // existing file is confirmed. The chosen native path, empty if cancelled.
  virtual std::string SaveFileName(WindowId owner, const Text& title,
                                   const std::string& suggested,
                                   const Text& filter) = 0;

  // The system's millisecond counter, wrapping at 2^32.
  virtual uint32_t UptimeMs() const = 0;
  // The input that caused the event being handled; kNone for a timer tick,
  // a call from the program itself or anything the toolkit cannot tell.
  virtual InputEvent CurrentInput() const = 0;

  // One program per data folder. The program that holds the folder listens
  // under `key`; a second start calls it there, and the running program
  // brings its windows to the front. A toolkit that cannot do this keeps
  // the defaults, and the second start says in a message that the program is
  // already running.
  virtual void ListenForSecondStart(const std::string& /*key*/) {}
  // True when a running program answered and came to the front.
  virtual bool BringRunningCopyForward(const std::string& /*key*/) {
    return false;
  }
};

}  // namespace velquist
