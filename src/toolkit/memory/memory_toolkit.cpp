/*
 * In-memory toolkit: windows and controls are records in two vectors, indexed by their ids and
 * only ever appended, so an id stays usable after its window closes (alive just goes false). The
 * test-facing methods (Click, PressKey, Type, Scroll and the rest) change a record the way a
 * user's action would and then go through Dispatch, which runs the window's handler by control
 * name only while the window is alive and not closing. Modal windows run synchronously: created,
 * scripted, closed, focus restored. After EndProgram sets ending_, close queries, destroying
 * handlers and modal scripts no longer run.
 */
#include "toolkit/memory/memory_toolkit.h"

#include <algorithm>
#include <utility>

namespace velquist {

namespace {
// Screen size used only to centre new windows; work_area is a separate field a test may change.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
}  // namespace

// The window id is its index in windows_ and each control id its index in controls_, in the def's
// order. It does not run the created handler; each opener does that after the record is stored, so
// the handler can already Find controls. Example: an 800x600 client is placed at (240, 212).
WindowId MemoryToolkit::Create(const WindowDef& def, WindowHandlers handlers) {
  const WindowId id = static_cast<WindowId>(windows_.size());
  Window w;
  w.def = def;
  w.handlers = std::move(handlers);
  // Designed without a frame: the outer size is the designed client size.
  w.outer = {(kScreenWidth - def.client_width) / 2,
             (kScreenHeight - def.client_height) / 2, def.client_width,
             def.client_height};
  for (const ControlDef& d : def.controls) {
    Control c;
    c.window = id;
    c.def = d;
    c.text = d.caption;
    c.enabled = d.enabled;
    c.checked = d.checked;
    c.rect = {d.left, d.top, d.width, d.height};
    c.scroll = d.min;
    c.colour = d.text_colour;
    // A duplicate control name keeps the id of the later control.
    w.by_name[d.name] = static_cast<ControlId>(controls_.size());
    controls_.push_back(std::move(c));
  }
  windows_.push_back(std::move(w));
  return id;
}

WindowId MemoryToolkit::OpenMainWindow(const WindowDef& def,
                                       WindowHandlers handlers) {
  const WindowId id = Create(def, std::move(handlers));
  if (windows_[id].handlers.created) windows_[id].handlers.created(id);
  return id;
}

// The owner is ignored. If close_query refuses the final close, the window is still alive when
// this returns.
void MemoryToolkit::OpenModal(const WindowDef& def, WindowHandlers handlers,
                              WindowId) {
  const WindowId id = Create(def, std::move(handlers));
  // Saved before created runs, so focus moved inside the modal does not outlive it.
  const ControlId saved_focus = focus_;
  if (windows_[id].handlers.created) windows_[id].handlers.created(id);
  auto script = modal_scripts.find(def.name);
  if (script != modal_scripts.end() && windows_[id].alive && !ending_)
    script->second(id);
  if (windows_[id].alive) CloseWindow(id);
  if (!ending_) focus_ = saved_focus;
}

WindowId MemoryToolkit::OpenWindow(const WindowDef& def,
                                   WindowHandlers handlers, WindowId owner) {
  const WindowId id = Create(def, std::move(handlers));
  windows_[id].owner = owner;
  // A keys_to_owner window does not become active, so Escape and Space with no focus still go to
  // the previously active window.
  if (!def.keys_to_owner) active_window = id;
  if (windows_[id].handlers.created) windows_[id].handlers.created(id);
  return id;
}

// Out-of-range, dead or already closing windows are ignored; the closing flag stops a handler from
// re-entering this for the same window and makes Dispatch drop its events meanwhile.
void MemoryToolkit::CloseWindow(WindowId w) {
  if (w < 0 || w >= static_cast<WindowId>(windows_.size()) ||
      !windows_[w].alive || windows_[w].closing)
    return;
  windows_[w].closing = true;
  if (!ending_ && windows_[w].handlers.close_query &&
      !windows_[w].handlers.close_query(w)) {
    windows_[w].closing = false;
    return;
  }
  // Owned windows go before their owner.
  for (WindowId o = static_cast<WindowId>(windows_.size()) - 1; o > w; --o)
    if (windows_[o].owner == w) CloseWindow(o);
  if (!ending_ && windows_[w].handlers.destroying)
    windows_[w].handlers.destroying(w);
  windows_[w].alive = false;
  // Stops the window's timers, so Tick delivers nothing to them.
  for (Control& c : controls_)
    if (c.window == w) c.period = 0;
}

// Closes windows in id order without asking close_query or running destroying; owned ones still go
// first through the recursion.
void MemoryToolkit::EndProgram() {
  ending_ = true;
  for (WindowId w = 0; w < static_cast<WindowId>(windows_.size()); ++w)
    CloseWindow(w);
}

// A dead window's controls are still found.
ControlId MemoryToolkit::Find(WindowId window, const std::string& name) const {
  if (window < 0 || window >= static_cast<WindowId>(windows_.size()))
    return kNoControl;
  auto it = windows_[window].by_name.find(name);
  return it == windows_[window].by_name.end() ? kNoControl : it->second;
}

// Siblings are radio buttons of the same window with the same parent name; unchecking touches no
// other control, and no event is dispatched.
void MemoryToolkit::SetChecked(ControlId id, bool on) {
  Control& c = At(id);
  c.checked = on;
  if (on && c.def.kind == ControlKind::kRadio) {
    for (ControlId other : ControlsOf(c.window)) {
      Control& o = At(other);
      if (other != id && o.def.kind == ControlKind::kRadio &&
          o.def.parent == c.def.parent)
        o.checked = false;
    }
  }
}

// Pages are the kPage controls whose parent is this control's name. With three pages, 5 becomes 2
// and -1 becomes 0; with none the page is unchanged.
void MemoryToolkit::SetPage(ControlId c, int page) {
  // Clamped to the pages the container has, as a real one is.
  int pages = 0;
  for (ControlId o : ControlsOf(At(c).window))
    if (At(o).def.kind == ControlKind::kPage &&
        At(o).def.parent == At(c).def.name)
      ++pages;
  if (pages == 0) return;
  At(c).page = std::clamp(page, 0, pages - 1);
}

Bytes MemoryToolkit::GetPicture(ControlId id) const {
  return At(id).picture.Read();
}

void MemoryToolkit::SetPicture(ControlId id, const Bytes& data) {
  At(id).picture.SetBytes(data);
}

void MemoryToolkit::SetPictureFile(ControlId id, const std::string& path) {
  At(id).picture.SetFile(path);
}

// A negative period stops the timer like 0.
void MemoryToolkit::SetTimerPeriod(ControlId c, int ms) {
  At(c).period = std::max(ms, 0);
}

// Clamped silently with no event; Scroll is the user's version.
void MemoryToolkit::SetScrollPos(ControlId c, int pos) {
  Control& s = At(c);
  s.scroll = std::clamp(pos, s.def.min, s.def.max);
}

// Example: kFixed with a menu gives side 4 and top 25 + 20 = 45.
void MemoryToolkit::Frame(WindowId w, int& side, int& top) const {
  const Window& win = windows_[w];
  const bool menu = std::any_of(
      win.def.controls.begin(), win.def.controls.end(),
      [](const ControlDef& d) { return d.kind == ControlKind::kMenu; });
  side = 0;
  top = 0;
  switch (win.border) {
    case BorderStyle::kNone:
      break;
    case BorderStyle::kFixedTool:
      side = 3;
      top = 17;
      break;
    case BorderStyle::kFixed:
    case BorderStyle::kSizable:
      side = 4;
      top = 25;
  }
  if (menu) top += 20;
}

// resized runs for a live window even when the rectangle is unchanged.
void MemoryToolkit::SetWindowRect(WindowId w, const Rect& r) {
  windows_[w].outer = r;
  if (windows_[w].alive && windows_[w].handlers.resized)
    windows_[w].handlers.resized(w);
}

// Example: kFixed without a menu and an outer 808x629 gives a client 800x600. A new window's
// border is kNone, so its outer size is its client size.
std::pair<int, int> MemoryToolkit::GetClientSize(WindowId w) const {
  int side, top;
  Frame(w, side, top);
  const Rect& r = windows_[w].outer;
  return {std::max(0, r.width - 2 * side), std::max(0, r.height - top - side)};
}

void MemoryToolkit::SetBorderStyle(WindowId w, BorderStyle style) {
  windows_[w].border = style;
}

// Inverse of GetClientSize: 800x600 with kFixed and no menu sets the outer size to 808x629.
void MemoryToolkit::ResizeClient(WindowId w, int width, int height) {
  int side, top;
  Frame(w, side, top);
  Rect r = windows_[w].outer;
  r.width = width + 2 * side;
  r.height = height + top + side;
  SetWindowRect(w, r);
}

// Every box is recorded first; queued answers are used front first, and without any a question
// gets kNo and the rest kOk.
Answer MemoryToolkit::MessageBox(const Text& text, MessageKind kind,
                                 const Text& title) {
  messages.push_back({text, kind, title});
  if (!answers.empty()) {
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  return kind == MessageKind::kQuestion ? Answer::kNo : Answer::kOk;
}

void MemoryToolkit::ProcessEvents() {
  ++process_events_calls;
  if (on_process_events) on_process_events();
}

void MemoryToolkit::ListAdd(ControlId c, const Text& item) {
  At(c).items.push_back(item);
}

// A row list asks its row function for in-range indexes; other lists read items. Out of range
// gives an empty Text.
Text MemoryToolkit::ListItem(ControlId c, int index) const {
  if (At(c).def.kind == ControlKind::kRowList)
    return index >= 0 && index < At(c).rows ? At(c).row(index) : Text();
  const auto& items = At(c).items;
  if (index < 0 || index >= static_cast<int>(items.size())) return Text();
  return items[index];
}

// Counts every call, even with unchanged data.
void MemoryToolkit::SetChart(ControlId c, const ChartData& data) {
  At(c).chart = data;
  ++At(c).chart_updates;
}

std::string MemoryToolkit::SaveFileName(WindowId, const Text& title,
                                        const std::string& suggested,
                                        const Text& filter) {
  save_dialogs.push_back({title, suggested, filter});
  // No queued answer means the dialog is cancelled.
  if (save_file_answers.empty()) return std::string();
  std::string answer = save_file_answers.front();
  save_file_answers.pop_front();
  return answer;
}

// Only row lists range-check; an out-of-range index there means no selection, while other lists
// store the index as given.
void MemoryToolkit::ListSelect(ControlId c, int index) {
  Control& list = At(c);
  list.selected = list.def.kind == ControlKind::kRowList &&
                          (index < 0 || index >= list.rows)
                      ? -1
                      : index;
}

// A negative count becomes 0 and a selection beyond the new count is cleared. A combo box copies
// every row into items at once, so ListCount and ListItem read items for it.
void MemoryToolkit::SetRows(ControlId c, int count,
                            std::function<Text(int)> row) {
  Control& list = At(c);
  list.rows = std::max(0, count);
  list.row = std::move(row);
  if (list.selected >= list.rows) list.selected = -1;
  if (list.def.kind != ControlKind::kComboBox) return;
  list.items.clear();
  for (int i = 0; i < list.rows; ++i) list.items.push_back(list.row(i));
}

// Disabled controls, dead windows and out-of-range indexes are ignored; the handler gets the index
// as its argument.
void MemoryToolkit::Choose(ControlId combo, int index) {
  Control& c = At(combo);
  if (!c.enabled || !windows_[c.window].alive) return;
  if (index < 0 || index >= ListCount(combo)) return;
  c.selected = index;
  Dispatch(combo, EventKind::kClick, index);
}

// No enabled check; x goes as the argument, from the mouse without a timestamp.
void MemoryToolkit::ClickChart(ControlId chart, int x) {
  Dispatch(chart, EventKind::kClick, x,
           InputEvent{InputDevice::kMouse, false, 0});
}

// Called before PressKey's repeat check, so repeats move the selection too. With no selection Up
// or Down selects row 0; at either end the clamp leaves it unchanged and no event is sent, e.g. Up
// on row 0. An empty list swallows Up and Down.
bool MemoryToolkit::RowListKey(int key) {
  if (focus_ == kNoControl || At(focus_).def.kind != ControlKind::kRowList)
    return false;
  Control& c = At(focus_);
  const InputEvent in{InputDevice::kKeyboard, false, 0};
  if (key == static_cast<int>(Key::kDelete)) {
    Dispatch(focus_, EventKind::kKeyDown, key, in);
    return true;
  }
  if (key != static_cast<int>(Key::kUp) && key != static_cast<int>(Key::kDown))
    return false;
  if (c.rows == 0) return true;
  const int to =
      c.selected < 0
          ? 0
          : std::clamp(
                c.selected + (key == static_cast<int>(Key::kUp) ? -1 : 1), 0,
                c.rows - 1);
  if (to == c.selected) return true;
  c.selected = to;
  Dispatch(focus_, EventKind::kClick, to, in);
  return true;
}

// Events for a dead or closing window are dropped as CharResult::Pass().
CharResult MemoryToolkit::Dispatch(ControlId id, EventKind kind, int arg,
                                   const InputEvent& in) {
  const Control& c = At(id);
  Window& w = windows_[c.window];
  if (!w.alive || w.closing) return CharResult::Pass();
  return w.handlers.Run(c.def.name, kind, arg, in, input_);
}

void MemoryToolkit::SetEnabled(ControlId id, bool on) {
  Control& c = At(id);
  c.enabled = on;
  if (on) return;
  // Clears a pending press so a later release does not click.
  c.down = false;
  // As in the Qt toolkit: the focus stays with the window rather than
  // passing to the next control, where a key meant for this one would act.
  if (focus_ == id) focus_ = kNoControl;
}

// Toggles check boxes and checkable menu items, selects radio buttons, moves the focus only to
// buttons, radio buttons and check boxes, then dispatches a kClick with argument 0.
void MemoryToolkit::UserClick(ControlId id, const InputEvent& in,
                              bool take_focus) {
  Control& c = At(id);
  if (!c.enabled || !windows_[c.window].alive) return;
  if (c.def.kind == ControlKind::kCheckBox) c.checked = !c.checked;
  if (c.def.kind == ControlKind::kRadio) SetChecked(id, true);
  if (c.def.kind == ControlKind::kMenuItem && c.def.checkable)
    c.checked = !c.checked;
  if (take_focus && (c.def.kind == ControlKind::kButton ||
                     c.def.kind == ControlKind::kRadio ||
                     c.def.kind == ControlKind::kCheckBox))
    focus_ = id;
  Dispatch(id, EventKind::kClick, 0, in);
}

void MemoryToolkit::Click(ControlId id) {
  UserClick(id, {InputDevice::kMouse, false, 0});
}

namespace {
// A missing time gives has_time false and time 0.
InputEvent Input(InputDevice device, std::optional<uint32_t> time) {
  return {device, time.has_value(), time.value_or(0)};
}
bool Clickable(const ControlDef& d) {
  return d.kind == ControlKind::kButton || d.kind == ControlKind::kCheckBox ||
         d.kind == ControlKind::kRadio;
}
}  // namespace

// Only enabled buttons, check boxes and radio buttons react. Otherwise the press is kept and
// MouseRelease clicks with it, so the click carries the press's timestamp.
void MemoryToolkit::MousePress(ControlId id, std::optional<uint32_t> time) {
  Control& c = At(id);
  if (!c.enabled || !Clickable(c.def)) return;
  const InputEvent in = Input(InputDevice::kMouse, time);
  if (c.def.acts_on_press) {
    UserClick(id, in);
    return;
  }
  c.down = true;
  c.press = in;
}

void MemoryToolkit::MouseRelease(ControlId id) {
  Control& c = At(id);
  if (!c.down) return;
  c.down = false;
  UserClick(id, c.press);
}

// The window is the focused control's, else the active one; a keys_to_owner window uses its
// owner's space buttons. A focused space button keeps Space; otherwise the first enabled one in
// listed order takes it, and with none enabled Space does nothing.
ControlId MemoryToolkit::SpaceTarget() const {
  WindowId w = focus_ != kNoControl ? At(focus_).window : active_window;
  if (w < 0 || w >= static_cast<WindowId>(windows_.size())) return focus_;
  if (windows_[w].def.keys_to_owner && windows_[w].owner != kNoWindow)
    w = windows_[w].owner;
  const std::vector<std::string>& buttons = windows_[w].def.space_buttons;
  if (buttons.empty()) return focus_;
  for (const std::string& name : buttons)
    if (focus_ != kNoControl && At(focus_).window == w &&
        At(focus_).def.name == name)
      return focus_;
  for (const std::string& name : buttons) {
    const ControlId b = Find(w, name);
    if (b != kNoControl && At(b).enabled) return b;
  }
  return kNoControl;
}

void MemoryToolkit::PressKey(int key, std::optional<uint32_t> time,
                             bool repeat) {
  // A key already in keys_down_ counts as a repeat.
  const bool held = !keys_down_.insert(key).second;
  if (RowListKey(key) || repeat || held) return;
  if (key == static_cast<int>(Key::kEscape)) {
    const WindowId w = focus_ != kNoControl ? At(focus_).window : active_window;
    if (w >= 0 && w < static_cast<WindowId>(windows_.size()) &&
        windows_[w].def.closes_on_escape)
      CloseWindow(w);
    return;
  }
  if (key != ' ') return;
  space_down_ = SpaceTarget();
  // A routed press never takes the focus, and its release clicks even if the focus moves
  // meanwhile.
  space_routed_ = space_down_ != focus_;
  if (space_down_ == kNoControl) return;
  Control& c = At(space_down_);
  if (!c.enabled || !Clickable(c.def)) return;
  const InputEvent in = Input(InputDevice::kKeyboard, time);
  if (c.def.acts_on_press) {
    UserClick(space_down_, in, !space_routed_);
    return;
  }
  c.down = true;
  c.press = in;
}

// Every key is forgotten here; only Space can click.
void MemoryToolkit::ReleaseKey(int key) {
  keys_down_.erase(key);
  if (key != ' ' || space_down_ == kNoControl) return;
  const ControlId target = space_down_;
  space_down_ = kNoControl;
  Control& c = At(target);
  if (!c.down) return;
  c.down = false;
  // A focused button that lost the focus while down is no longer pressed.
  if (!space_routed_ && target != focus_) return;
  UserClick(target, c.press, !space_routed_);
}

void MemoryToolkit::Tick(ControlId timer) {
  if (At(timer).period > 0) Dispatch(timer, EventKind::kTimer, 0);
}

// Each character goes through the filter and the handler on its own; after Dispatch the record is
// read again through At, since a handler can open a window and grow controls_. digits_only drops
// printable characters other than digits and '-', letting control codes through.
void MemoryToolkit::Type(ControlId edit, const std::string& chars) {
  for (unsigned char ch : chars) {
    Control& c = At(edit);
    if (!c.enabled || c.def.read_only) return;
    int code = ch;
    if (c.def.digits_only && !(code >= '0' && code <= '9') && code != '-' &&
        code >= 32)
      continue;
    const CharResult r = Dispatch(edit, EventKind::kChar, code);
    if (r.action == CharResult::Action::kDrop) continue;
    if (r.action == CharResult::Action::kReplace) code = r.code;
    // Code 8 removes the last byte; other codes below 32 change no text.
    if (code == 8) {
      if (!At(edit).text.empty()) At(edit).text.pop_back();
    } else if (code >= 32) {
      const int limit = At(edit).def.max_length;
      // The limit counts bytes: with max_length 3 and text "12", typing "345" leaves "123".
      if (limit > 0 && static_cast<int>(At(edit).text.size()) >= limit)
        continue;
      At(edit).text += static_cast<char>(code);
    }
  }
}

// No enabled or read-only check.
void MemoryToolkit::KeyUp(ControlId edit, int key) {
  Dispatch(edit, EventKind::kKeyUp, key);
}

// Clamped to the def's range; no event when the position does not change.
void MemoryToolkit::Scroll(ControlId bar, int pos) {
  Control& s = At(bar);
  const int clamped = std::clamp(pos, s.def.min, s.def.max);
  if (clamped == s.scroll) return;
  s.scroll = clamped;
  Dispatch(bar, EventKind::kScroll, clamped);
}

// In id order, including controls of dead windows.
std::vector<ControlId> MemoryToolkit::ControlsOf(WindowId w) const {
  std::vector<ControlId> out;
  for (ControlId id = 0; id < static_cast<ControlId>(controls_.size()); ++id)
    if (controls_[id].window == w) out.push_back(id);
  return out;
}

// The newest window of that name, dead or alive.
WindowId MemoryToolkit::LastWindow(const std::string& name) const {
  for (WindowId w = static_cast<WindowId>(windows_.size()) - 1; w >= 0; --w)
    if (windows_[w].def.name == name) return w;
  return kNoWindow;
}

}  // namespace velquist
