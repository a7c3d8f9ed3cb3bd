/*
 * Keeps windows and controls as plain records in memory, so the program's window code can be
 * driven without a screen. Create copies a WindowDef into one Window record plus one Control per
 * ControlDef, indexed by name within its window. Calls such as Click, Type, Tick, Scroll and KeyUp
 * change a control's state the way a user's action would, then hand the event to Dispatch, which
 * looks up the window's handler by control name and event kind. Message boxes are recorded in
 * messages and answered from the answers queue; a modal window runs the script registered under
 * its name in modal_scripts and is then closed. Once EndProgram sets ending_, close queries,
 * destroying handlers and modal scripts are skipped.
 */
#include "ui/memory_toolkit.h"

#include <algorithm>
#include <utility>

namespace velquist {

namespace {
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
}  // namespace

WindowId MemoryToolkit::Create(const WindowDef& def, WindowHandlers handlers) {
  // Window and control ids are indices into windows_ and controls_, which only grow; a closed
  // window keeps its slot, so an id never comes to mean a different window or control.
  const WindowId id = static_cast<WindowId>(windows_.size());
  Window w;
  w.def = def;
  w.handlers = std::move(handlers);
  // Designed without a frame: the outer size is the designed client size.
  w.outer = {(kScreenWidth - def.client_width) / 2,
             (kScreenHeight - def.client_height) / 2, def.client_width,
             def.client_height};
  // Each control takes the next control id in definition order; if two controls in one window
  // share a name, by_name keeps the later one.
  for (const ControlDef& d : def.controls) {
    Control c;
    c.window = id;
    c.def = d;
    c.text = d.caption;
    c.enabled = d.enabled;
    c.checked = d.checked;
    c.rect = {d.left, d.top, d.width, d.height};
    // A scroll bar starts at its minimum position.
    c.scroll = d.min;
    c.colour = d.text_colour;
    w.by_name[d.name] = static_cast<ControlId>(controls_.size());
    controls_.push_back(std::move(c));
  }
  windows_.push_back(std::move(w));
  return id;
}

WindowId MemoryToolkit::OpenMainWindow(const WindowDef& def,
                                       WindowHandlers handlers) {
  const WindowId id = Create(def, std::move(handlers));
  // created runs only after every control exists, so it can Find any of them.
  if (windows_[id].handlers.created) windows_[id].handlers.created(id);
  return id;
}

void MemoryToolkit::OpenModal(const WindowDef& def, WindowHandlers handlers,
                              WindowId) {
  const WindowId id = Create(def, std::move(handlers));
  // Focus is saved before created runs, so focus moves made inside the modal window are undone
  // when it returns, unless the program is ending.
  const ControlId saved_focus = focus_;
  if (windows_[id].handlers.created) windows_[id].handlers.created(id);
  // The script registered under the window's name plays the user's part inside the dialog; it is
  // skipped if created already closed the window or ended the program.
  auto script = modal_scripts.find(def.name);
  if (script != modal_scripts.end() && windows_[id].alive && !ending_)
    script->second(id);
  // A window still open is closed here, with its close query asked, so the call returns as a
  // finished modal loop would; a query that refuses leaves the window alive.
  if (windows_[id].alive) CloseWindow(id);
  if (!ending_) focus_ = saved_focus;
}

void MemoryToolkit::CloseWindow(WindowId w) {
  // Bad ids, dead windows and a close already under way are ignored; the closing flag keeps a
  // close query or destroying handler that closes the window again from re-entering.
  if (w < 0 || w >= static_cast<WindowId>(windows_.size()) ||
      !windows_[w].alive || windows_[w].closing)
    return;
  windows_[w].closing = true;
  // While the program ends, close_query is not asked and cannot refuse.
  if (!ending_ && windows_[w].handlers.close_query &&
      !windows_[w].handlers.close_query(w)) {
    windows_[w].closing = false;
    return;
  }
  if (!ending_ && windows_[w].handlers.destroying)
    windows_[w].handlers.destroying(w);
  windows_[w].alive = false;
  // Setting every timer of the window to period 0 makes later Tick calls on them do nothing.
  for (Control& c : controls_)
    if (c.window == w) c.period = 0;
}

void MemoryToolkit::EndProgram() {
  ending_ = true;
  // With ending_ set, each window closes in id order, none can refuse and no destroying handler
  // runs.
  for (WindowId w = 0; w < static_cast<WindowId>(windows_.size()); ++w)
    CloseWindow(w);
}

ControlId MemoryToolkit::Find(WindowId window, const std::string& name) const {
  if (window < 0 || window >= static_cast<WindowId>(windows_.size()))
    return kNoControl;
  auto it = windows_[window].by_name.find(name);
  return it == windows_[window].by_name.end() ? kNoControl : it->second;
}

void MemoryToolkit::SetChecked(ControlId id, bool on) {
  Control& c = At(id);
  c.checked = on;
  // Checking a radio button unchecks the other radio buttons under the same parent in its window;
  // unchecking one touches no other.
  if (on && c.def.kind == ControlKind::kRadio) {
    for (ControlId other : ControlsOf(c.window)) {
      Control& o = At(other);
      if (other != id && o.def.kind == ControlKind::kRadio &&
          o.def.parent == c.def.parent)
        o.checked = false;
    }
  }
}

void MemoryToolkit::SetPage(ControlId c, int page) {
  // The page is held as 0 or 1; a value of 5 is stored as 1 and -2 as 0.
  At(c).page = std::clamp(page, 0, 1);
}

void MemoryToolkit::SetTimerPeriod(ControlId c, int ms) {
  // A negative period becomes 0, which Tick treats as stopped.
  At(c).period = std::max(ms, 0);
}

void MemoryToolkit::SetScrollPos(ControlId c, int pos) {
  Control& s = At(c);
  // With min 0 and max 52, a position of 60 is stored as 52; unlike Scroll, no handler runs.
  s.scroll = std::clamp(pos, s.def.min, s.def.max);
}

// Frame sizes by border style: 0 has no frame, 3 and 4 a thin one, any other value a full one; a
// def with a menu adds 20 to the top, so style 2 with a menu gives side 4 and top 45.
void MemoryToolkit::Frame(WindowId w, int& side, int& top) const {
  const Window& win = windows_[w];
  const bool menu = std::any_of(
      win.def.controls.begin(), win.def.controls.end(),
      [](const ControlDef& d) { return d.kind == ControlKind::kMenu; });
  side = 0;
  top = 0;
  switch (win.border) {
    case 0:
      break;
    case 3:
    case 4:
      side = 3;
      top = 17;
      break;
    default:
      side = 4;
      top = 25;
  }
  if (menu) top += 20;
}

void MemoryToolkit::SetWindowRect(WindowId w, const Rect& r) {
  windows_[w].outer = r;
  if (windows_[w].alive && windows_[w].handlers.resized)
    windows_[w].handlers.resized(w);
}

std::pair<int, int> MemoryToolkit::GetClientSize(WindowId w) const {
  int side, top;
  Frame(w, side, top);
  const Rect& r = windows_[w].outer;
  // The client is the outer rect less both sides, the top and the bottom side, never below 0: an
  // outer 848×540 with style 2 and a menu gives 840×491.
  return {std::max(0, r.width - 2 * side), std::max(0, r.height - top - side)};
}

void MemoryToolkit::SetBorderStyle(WindowId w, int style) {
  windows_[w].border = style;
}

// The inverse of GetClientSize under the current border, keeping the position: a client of 848×540
// with style 2 and a menu makes the outer rect 856×589.
void MemoryToolkit::ResizeClient(WindowId w, int width, int height) {
  int side, top;
  Frame(w, side, top);
  Rect r = windows_[w].outer;
  r.width = width + 2 * side;
  r.height = height + top + side;
  SetWindowRect(w, r);
}

int MemoryToolkit::MessageBox(const Text& text, int kind, const Text& title) {
  messages.push_back({text, kind, title});
  // Queued answers are used one per box in order; with none queued a yes/no question gets No and
  // any other kind OK.
  if (!answers.empty()) {
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  return kind == kMbYesNoQuestion ? kIdNo : kIdOk;
}

void MemoryToolkit::ProcessEvents() {
  // The count lets a caller check that events were processed, and the hook runs caller code at
  // that point.
  ++process_events_calls;
  if (on_process_events) on_process_events();
}

void MemoryToolkit::ListAdd(ControlId c, const Text& item) {
  At(c).items.push_back(item);
}

Text MemoryToolkit::ListItem(ControlId c, int index) const {
  const auto& items = At(c).items;
  // An index outside the list gives an empty text.
  if (index < 0 || index >= static_cast<int>(items.size())) return Text();
  return items[index];
}

int MemoryToolkit::Dispatch(ControlId id, EventKind kind, int arg) {
  const Control& c = At(id);
  Window& w = windows_[c.window];
  // kCharPass is returned when no handler runs, so Type keeps the character as typed.
  if (!w.alive || w.closing) return kCharPass;
  auto it = w.handlers.on.find({c.def.name, kind});
  if (it == w.handlers.on.end()) return kCharPass;
  // Copy: the handler may close the window and drop its table.
  auto handler = it->second;
  return handler(arg);
}

void MemoryToolkit::Click(ControlId id) {
  Control& c = At(id);
  // Disabled controls and controls of closed windows ignore clicks; a check box toggles before the
  // handler runs, so the handler sees its new state.
  if (!c.enabled || !windows_[c.window].alive) return;
  if (c.def.kind == ControlKind::kCheckBox) c.checked = !c.checked;
  if (c.def.kind == ControlKind::kRadio) SetChecked(id, true);
  if (c.def.kind == ControlKind::kButton || c.def.kind == ControlKind::kRadio ||
      c.def.kind == ControlKind::kCheckBox)
    focus_ = id;
  Dispatch(id, EventKind::kClick, 0);
}

void MemoryToolkit::Tick(ControlId timer) {
  // A stopped timer delivers nothing.
  if (At(timer).period > 0) Dispatch(timer, EventKind::kTimer, 0);
}

void MemoryToolkit::Type(ControlId edit, const std::string& chars) {
  for (unsigned char ch : chars) {
    // The control is fetched again for each character because a handler may open a window, which
    // grows controls_.
    Control& c = At(edit);
    if (!c.enabled || c.def.read_only) return;
    int code = ch;
    // A digits-only edit drops printable characters other than digits and '-' before any handler
    // sees them; codes below 32 still go through.
    if (c.def.digits_only && !(code >= '0' && code <= '9') && code != '-' &&
        code >= 32)
      continue;
    const int r = Dispatch(edit, EventKind::kChar, code);
    // A handler's result 0 swallows the character, kCharPass keeps it and any other value replaces
    // it: returning '5' for a typed 'a' adds '5'.
    if (r == 0) continue;
    if (r != kCharPass) code = r;
    // Code 8 removes the last byte; other codes below 32 change nothing.
    if (code == 8) {
      if (!At(edit).text.empty()) At(edit).text.pop_back();
    } else if (code >= 32) {
      const int limit = At(edit).def.max_length;
      // A max_length of 0 means no limit; at the limit further characters are dropped.
      if (limit > 0 && static_cast<int>(At(edit).text.size()) >= limit)
        continue;
      At(edit).text += static_cast<char>(code);
    }
  }
}

void MemoryToolkit::KeyUp(ControlId edit, int key) {
  Dispatch(edit, EventKind::kKeyUp, key);
}

void MemoryToolkit::Scroll(ControlId bar, int pos) {
  Control& s = At(bar);
  const int clamped = std::clamp(pos, s.def.min, s.def.max);
  // Moving to the position already held dispatches nothing; otherwise the scroll handler gets the
  // clamped position.
  if (clamped == s.scroll) return;
  s.scroll = clamped;
  Dispatch(bar, EventKind::kScroll, clamped);
}

std::vector<ControlId> MemoryToolkit::ControlsOf(WindowId w) const {
  std::vector<ControlId> out;
  // A scan over all controls of every window, returned in id order.
  for (ControlId id = 0; id < static_cast<ControlId>(controls_.size()); ++id)
    if (controls_[id].window == w) out.push_back(id);
  return out;
}

WindowId MemoryToolkit::LastWindow(const std::string& name) const {
  // Newest first, so a dialog opened several times is found by its latest instance.
  for (WindowId w = static_cast<WindowId>(windows_.size()) - 1; w >= 0; --w)
    if (windows_[w].def.name == name) return w;
  return kNoWindow;
}

}  // namespace velquist
