// What the program's logic may ask of a window toolkit. The logic layers talk
// to windows only through this interface; the Qt implementation lives in
// ui/qt, the in-memory one (for tests) in ui/memory_toolkit.h.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/text.h"
#include "ui/window_def.h"

namespace velquist {

// A live window and a control in it. Ids are never reused within a run, so a
// reference to a closed window's control simply stops working.
using WindowId = int;
using ControlId = int;
constexpr WindowId kNoWindow = -1;
constexpr ControlId kNoControl = -1;

enum class EventKind {
  kClick,          // button, check box, radio button, menu item
  kTimer,          // periodic timer tick
  kScroll,         // scroll bar position changed; arg = new position
  kKeyUp,          // key released in an edit box; arg = key code (13 = Enter)
  kChar,           // character typed into an edit box; arg = character code
};

// Result of a kChar handler that lets the character through unchanged.
constexpr int kCharPass = -1;

// Message box kinds and answers (the values the program tests for).
constexpr int kMbOk = 0;
constexpr int kMbError = 16;
constexpr int kMbYesNoQuestion = 36;
constexpr int kIdOk = 1;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

// The handlers of one window, bound by control name and event.
struct WindowHandlers {
  std::function<void(WindowId)> created;
  std::function<void(WindowId)> destroying;
  // Asked before a close of the window begins (not at the program's fatal
  // end); false keeps the window open.
  std::function<bool(WindowId)> close_query;
  std::function<void(WindowId)> resized;
  // (control name, event) -> handler; the int is the event's argument and
  // the result matters only for kChar (kCharPass, 0 to drop, or a new code).
  std::map<std::pair<std::string, EventKind>, std::function<int(int)>> on;

  void Bind(const std::string& control, EventKind kind,
            std::function<int(int)> handler) {
    on[{control, kind}] = std::move(handler);
  }
  void Bind(const std::string& control, EventKind kind,
            std::function<void()> handler) {
    on[{control, kind}] = [h = std::move(handler)](int) {
      h();
      return kCharPass;
    };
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
  virtual int GetTimerPeriod(ControlId c) const = 0;
  virtual void SetTimerPeriod(ControlId c, int ms) = 0;
  virtual Rect GetRect(ControlId c) const = 0;
  virtual void SetRect(ControlId c, const Rect& r) = 0;
  virtual int GetScrollPos(ControlId c) const = 0;
  virtual void SetScrollPos(ControlId c, int pos) = 0;
  virtual void SetFocus(ControlId c) = 0;
  virtual ControlId Focus() const = 0;
  virtual uint32_t GetTextColour(ControlId c) const = 0;
  virtual void SetTextColour(ControlId c, uint32_t bgr) = 0;

  // Outer rectangle (frame included) and inner size of a window.
  virtual Rect GetWindowRect(WindowId w) const = 0;
  virtual void SetWindowRect(WindowId w, const Rect& r) = 0;
  virtual std::pair<int, int> GetClientSize(WindowId w) const = 0;
  virtual void SetBorderStyle(WindowId w, int style) = 0;

  virtual int MessageBox(const Text& text, int kind, const Text& title) = 0;
  virtual void ProcessEvents() = 0;
  virtual void SetClipboardText(const Text& text) = 0;

  virtual void ListAdd(ControlId c, const Text& item) = 0;
  virtual int ListSelected(ControlId c) const = 0;
  virtual Text ListItem(ControlId c, int index) const = 0;

  // The system's millisecond counter, wrapping at 2^32.
  virtual uint32_t UptimeMs() const = 0;
};

}  // namespace velquist
