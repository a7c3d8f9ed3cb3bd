/*
 * Implements the toolkit on Qt widgets. Windows and controls live in two vectors indexed by
 * WindowId and ControlId, and most calls look their target up through At or WindowWidget, giving a
 * neutral answer for an unknown id. A late control keeps its text, checked state, rectangle and
 * colour in its Control record as well as in any widget. A window is built, its created handler
 * runs, then its shown controls are built and it appears. Closing runs close_query, closes owned
 * windows, then Destroy, which quits a modal loop or the main loop; ending_ keeps handlers from
 * running once EndProgram has begun.
 */
#include "toolkit/qt/qt_toolkit.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>

#include "toolkit/qt/controls.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/input_clock.h"
#include "toolkit/qt/key_filters.h"
#include "toolkit/qt/picture_box.h"
#include "toolkit/qt/qt_colours.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/tile_picking.h"
#include "toolkit/qt/window_keys.h"
#include "toolkit/qt/window_shell.h"

namespace velquist {

namespace {

// Qt hands the focus of a control being disabled on to the next control,
// where a key meant for the disabled one would act (a Space for the start
// button would open the report). Windows leaves it where it was; here it
// stays with the window, which does nothing with keys. The window's own
// focus widget is asked, not the application's: a window the window system
// has not activated (no window manager) still passes its focus on.
void KeepFocusOffNextControl(QWidget* w) {
  QWidget* f = w->window()->focusWidget();
  // Focus held by anything other than w or one of its children is left alone.
  if (!f || (f != w && !w->isAncestorOf(f))) return;
  w->window()->setFocus(Qt::OtherFocusReason);
}

}  // namespace

QtToolkit::QtToolkit() {
  UseInterfaceFont();
  // Filters installed later run first: the router sees what the repeat
  // filter lets through.
  key_router_ = std::make_unique<WindowKeyRouter>();
  qApp->installEventFilter(key_router_.get());
  repeat_filter_ = std::make_unique<KeyRepeatFilter>();
  qApp->installEventFilter(repeat_filter_.get());
  // Labels, check boxes and panels draw on white unless told otherwise.
  QPalette pal = QApplication::palette();
  pal.setColor(QPalette::Window, Qt::white);
  QApplication::setPalette(pal);
}
QtToolkit::~QtToolkit() {
  // Only live shells are deleted here; a destroyed window's shell was already given to
  // deleteLater.
  for (auto& w : windows_)
    if (w->alive && w->shell) delete w->shell;
}

QtToolkit::Control* QtToolkit::At(ControlId c) const {
  // A ControlId is an index into controls_; a negative or past-the-end id gives null, which the
  // callers below treat as no control.
  if (c < 0 || c >= static_cast<ControlId>(controls_.size())) return nullptr;
  return controls_[c].get();
}

QWidget* QtToolkit::Widget(ControlId c) const {
  Control* ctl = At(c);
  return ctl ? ctl->widget.data() : nullptr;
}

bool QtToolkit::PictureShown(ControlId c) const {
  Control* ctl = At(c);
  // A control without a widget reports no picture and decodes nothing.
  return ctl && ctl->widget && ctl->access->ShowsPicture();
}

QWidget* QtToolkit::WindowWidget(WindowId w) const {
  // Only the range is checked: a window that is no longer alive still yields its shell pointer, so
  // callers that need a live window test alive themselves.
  return w >= 0 && w < static_cast<WindowId>(windows_.size())
             ? windows_[w]->shell
             : nullptr;
}

QWidget* QtToolkit::ClientWidget(WindowId w) const {
  return WindowWidget(w) ? windows_[w]->shell->client : nullptr;
}

QMenuBar* QtToolkit::MenuBar(WindowId w) const {
  return WindowWidget(w) ? windows_[w]->shell->menu : nullptr;
}

WindowId QtToolkit::LastWindow(const std::string& name) const {
  // Searched newest first, so when a name was opened more than once the latest window wins,
  // whether or not it is still alive.
  for (WindowId w = static_cast<WindowId>(windows_.size()) - 1; w >= 0; --w)
    if (windows_[w]->def.name == name) return w;
  return kNoWindow;
}

CharResult QtToolkit::Dispatch(ControlId id, EventKind kind, int arg,
                               const InputEvent& in) {
  Control* c = At(id);
  if (!c) return CharResult::Pass();
  Window& w = *windows_[c->window];
  // No handler runs for a window that is gone or closing, or once the program is ending, so a late
  // Qt signal during teardown reaches no logic.
  if (!w.alive || w.closing || ending_) return CharResult::Pass();
  return w.handlers.Run(c->def.name, kind, arg, in, current_input_);
}

WindowId QtToolkit::Build(const WindowDef& def, WindowHandlers handlers,
                          QWidget* owner) {
  // The id is the new window's index, taken before the push so that the close and resize callbacks
  // can capture it.
  const WindowId id = static_cast<WindowId>(windows_.size());
  auto win = std::make_unique<Window>();
  // The window's own settings; each control keeps its own definition, so
  // the list of controls is not copied a second time.
  win->def.name = def.name;
  win->def.minimise_box = def.minimise_box;
  win->def.maximise_box = def.maximise_box;
  win->handlers = std::move(handlers);
  win->shell = new WindowShell(
      owner, [this, id] { CloseRequested(id); },
      [this, id] { ClientResized(id); });
  win->shell->setObjectName(QString::fromStdString(def.name));
  win->shell->setWindowTitle(ToQString(def.title));
  // Qt must not delete the shell on close: Destroy hides it and calls deleteLater itself, after
  // the handlers have run.
  win->shell->setAttribute(Qt::WA_DeleteOnClose, false);
  SetWindowKeys(win->shell, def);
  win->shell->client = new QWidget(win->shell);
  win->shell->client->setObjectName("client");
  // With a white or absent background SetColours leaves the palette alone, which keeps the common
  // case cheap.
  SetColours(win->shell->client, colours::kBlack, def.background);
  windows_.push_back(std::move(win));
  // Controls are built after the push, so windows_[id] exists while each one is built.
  for (const ControlDef& d : def.controls) BuildControl(id, d);
  // Read again from windows_ because win was moved into the vector.
  WindowShell* shell = windows_[id]->shell;
  // Designed without a frame: the outer size is the designed client size.
  shell->resize(def.client_width, def.client_height);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect avail = screen->availableGeometry();
    // Centred on the primary screen's work area: a 400 by 300 window on a 1920 by 1040 area at
    // (0,0) lands at (760, 370).
    shell->move(avail.x() + (avail.width() - def.client_width) / 2,
                avail.y() + (avail.height() - def.client_height) / 2);
  }
  shell->Relayout();
  return id;
}

WindowId QtToolkit::OpenMainWindow(const WindowDef& def,
                                   WindowHandlers handlers) {
  const WindowId id = Build(def, std::move(handlers), nullptr);
  Window& w = *windows_[id];
  // The created handler may close the window or end the program, so alive and ending_ are checked
  // before anything is shown.
  if (w.handlers.created) w.handlers.created(id);
  if (!ending_ && w.alive) {
    // BuildShownControls runs again from SetPage when the page on view changes.
    BuildShownControls(id);
    w.shell->show();
  }
  return id;
}

void QtToolkit::OpenModal(const WindowDef& def, WindowHandlers handlers,
                          WindowId owner) {
  const WindowId id = Build(def, std::move(handlers), WindowWidget(owner));
  Window* w = windows_[id].get();
  // Application-modal: every other window is blocked until this one goes.
  w->shell->setWindowModality(Qt::ApplicationModal);
  if (w->handlers.created) w->handlers.created(id);
  // If the created handler closed the window or the program is ending, no loop is started, because
  // no later Destroy would quit it.
  if (ending_ || !w->alive) return;
  BuildShownControls(id);
  w->shell->show();
  // The nested loop keeps OpenModal from returning until Destroy quits it through modal_loop; the
  // pointer is cleared afterwards so nothing quits a loop that has finished.
  QEventLoop loop;
  w->modal_loop = &loop;
  loop.exec();
  w->modal_loop = nullptr;
}

WindowId QtToolkit::OpenWindow(const WindowDef& def, WindowHandlers handlers,
                               WindowId owner) {
  const WindowId id = Build(def, std::move(handlers), WindowWidget(owner));
  Window& w = *windows_[id];
  if (w.handlers.created) w.handlers.created(id);
  if (!ending_ && w.alive) {
    BuildShownControls(id);
    w.shell->show();
  }
  return id;
}

void QtToolkit::ActivateWindow(WindowId id) {
  QWidget* s = WindowWidget(id);
  // A destroyed window is not raised, even though its id is still in range.
  if (!s || !windows_[id]->alive) return;
  if (s->isMinimized()) s->showNormal();
  s->raise();
  s->activateWindow();
}

void QtToolkit::RaiseNewestWindow() {
  // Oldest first, so that what the user must answer (a modal window or a
  // message box) ends up on top with the keyboard.
  for (const auto& w : windows_) {
    // Hidden, closed and shell-less windows are skipped.
    if (!w->alive || !w->shell || !w->shell->isVisible()) continue;
    if (w->shell->isMinimized()) w->shell->showNormal();
    w->shell->raise();
    w->shell->activateWindow();
  }
  // The active modal window is raised last, so it ends on top even if an older window is still
  // visible.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->raise();
    modal->activateWindow();
  }
}

void QtToolkit::Destroy(WindowId id, bool run_handler) {
  Window& w = *windows_[id];
  if (!w.alive) return;
  // The destroying handler lets events run; a close arriving then must not
  // run it a second time.
  if (w.closing && run_handler) return;
  // Set before the handler runs, so a re-entrant CloseWindow or Destroy returns early.
  w.closing = true;
  if (run_handler && w.handlers.destroying) w.handlers.destroying(id);
  // alive is cleared only after the handler, so the handler still sees its window as alive.
  w.alive = false;
  for (auto& c : controls_) {
    // Timers of this window's controls stop and their period becomes 0, so GetTimerPeriod reports
    // 0 and no tick reaches a dead window.
    if (c->window != id || !c->timer) continue;
    c->timer->stop();
    c->period = 0;
  }
  // An OpenModal that is waiting on this window returns once its loop quits.
  if (w.modal_loop) w.modal_loop->quit();
  w.shell->hide();
  w.shell->deleteLater();
  // Any window without an owner ends the main loop when it goes, not only the main window; an
  // OpenWindow given an unknown owner id gets a null owner and counts as one.
  if (!w.shell->parentWidget() && loop_running_) QCoreApplication::exit(0);
}

void QtToolkit::CloseWindow(WindowId w) {
  if (w < 0 || w >= static_cast<WindowId>(windows_.size())) return;
  Window& win = *windows_[w];
  if (!win.alive || win.closing) return;
  // close_query can refuse. closing is set while it runs so a second close request arriving
  // meanwhile is ignored, and it is cleared afterwards so a refused close can be tried again.
  if (!ending_ && win.handlers.close_query) {
    win.closing = true;
    const bool go = win.handlers.close_query(w);
    win.closing = false;
    // If the query destroyed the window itself, nothing more is done.
    if (!go || !win.alive) return;
  }
  // Owned windows go before their owner.
  for (WindowId o = static_cast<WindowId>(windows_.size()) - 1; o > w; --o)
    if (windows_[o]->alive &&
        windows_[o]->shell->parentWidget() == windows_[w]->shell)
      CloseWindow(o);
  // Once the program is ending, windows are torn down without their destroying handler.
  Destroy(w, !ending_);
}

void QtToolkit::CloseRequested(WindowId w) { CloseWindow(w); }

void QtToolkit::ClientResized(WindowId w) {
  Window& win = *windows_[w];
  // Resize notices are dropped for dead windows and during shutdown.
  if (win.alive && !ending_ && win.handlers.resized) win.handlers.resized(w);
}

int QtToolkit::RunMessageLoop() {
  if (ending_) return 0;
  bool any = false;
  for (auto& w : windows_) any = any || w->alive;
  // With no live window no Destroy would ever end the loop, so 0 is returned without running it.
  if (!any) return 0;
  // Destroy and EndProgram call exit only while this flag is set, that is, while exec is running.
  loop_running_ = true;
  const int code = QApplication::exec();
  loop_running_ = false;
  // After EndProgram the result is 0, whatever code the loop ended with.
  return ending_ ? 0 : code;
}

void QtToolkit::EndProgram() {
  ending_ = true;
  // Newest first, so owned windows, which are always built after their owners, go before them; no
  // handlers run.
  for (WindowId w = static_cast<WindowId>(windows_.size()) - 1; w >= 0; --w)
    Destroy(w, false);
  if (loop_running_) QCoreApplication::exit(0);
}

ControlId QtToolkit::Find(WindowId window, const std::string& name) const {
  if (window < 0 || window >= static_cast<WindowId>(windows_.size()))
    return kNoControl;
  const auto& m = windows_[window]->by_name;
  auto it = m.find(name);
  // An unknown window id and an unknown name both give kNoControl.
  return it == m.end() ? kNoControl : it->second;
}

Text QtToolkit::GetText(ControlId id) const {
  Control* c = At(id);
  // For a late control the stored text is the answer even once a widget exists; SetText keeps both
  // in step.
  if (c && c->late) return c->text;
  return c && c->widget ? c->access->GetText() : Text();
}

void QtToolkit::SetText(ControlId id, const Text& text) {
  Control* c = At(id);
  if (c && c->late) c->text = text;
  if (c && c->widget) c->access->SetText(text);
}

bool QtToolkit::IsEnabled(ControlId id) const {
  Control* c = At(id);
  if (!c) return false;
  // A menu item's state lives in its QAction; a control with neither action nor widget reports the
  // flag it was last given.
  if (c->action) return c->action->isEnabled();
  return c->widget ? c->widget->isEnabled() : c->enabled;
}

void QtToolkit::SetEnabled(ControlId id, bool on) {
  Control* c = At(id);
  if (!c) return;
  // Focus is moved off first, because Qt hands it to the next control while disabling.
  if (!on && c->widget) KeepFocusOffNextControl(c->widget);
  c->enabled = on;
  if (c->action) c->action->setEnabled(on);
  if (c->widget) c->widget->setEnabled(on);
}

bool QtToolkit::IsChecked(ControlId id) const {
  Control* c = At(id);
  if (c && c->late) return c->checked;
  // Checked state can live in a widget or in a menu action; with neither, false.
  return c && (c->widget || c->action) && c->access->IsChecked();
}

void QtToolkit::SetChecked(ControlId id, bool on) {
  Control* c = At(id);
  if (c && c->late) c->checked = on;
  if (c && (c->widget || c->action)) c->access->SetChecked(on);
}

int QtToolkit::GetPage(ControlId id) const {
  Control* c = At(id);
  return c && c->widget ? c->access->GetPage() : 0;
}

void QtToolkit::SetPage(ControlId id, int page) {
  Control* c = At(id);
  if (!c || !c->widget) return;
  c->access->SetPage(page);
  // Run again because the set of controls on view has changed.
  BuildShownControls(c->window);
}

Bytes QtToolkit::GetPicture(ControlId id) const {
  Control* c = At(id);
  // The picture is kept in the record even without a widget, so it reads back before the box is
  // built.
  return c ? c->picture.Read() : Bytes();
}

void QtToolkit::SetPicture(ControlId id, const Bytes& data) {
  Control* c = At(id);
  if (!c) return;
  c->picture.SetBytes(data);
  if (c->widget) c->access->PictureChanged();
}

void QtToolkit::SetPictureFile(ControlId id, const std::string& path) {
  Control* c = At(id);
  if (!c) return;
  c->picture.SetFile(path);
  if (c->widget) c->access->PictureChanged();
}

void QtToolkit::SetPictureTurn(ControlId id, int quarter_turns) {
  Control* c = At(id);
  if (!c) return;
  // Brought into 0 to 3, negatives included: -1 becomes 3 and 5 becomes 1.
  c->turn = ((quarter_turns % 4) + 4) % 4;
  if (c->widget) c->access->SetPictureTurn(c->turn);
}

int QtToolkit::GetPictureTurn(ControlId id) const {
  Control* c = At(id);
  return c ? c->turn : 0;
}

int QtToolkit::GetTimerPeriod(ControlId id) const {
  Control* c = At(id);
  return c ? c->period : 0;
}

void QtToolkit::SetTimerPeriod(ControlId id, int ms) {
  Control* c = At(id);
  if (!c || !c->timer) return;
  // A zero or negative period stops the timer, and GetTimerPeriod then reports 0.
  if (ms <= 0) {
    c->period = 0;
    c->timer->stop();
    return;
  }
  // Restarting would reset the countdown, so an unchanged period on a running timer is left as it
  // is.
  if (ms == c->period && c->timer->isActive()) return;
  c->period = ms;
  c->timer->start(ms);
}

Rect QtToolkit::GetRect(ControlId id) const {
  Control* c = At(id);
  // A late control reports its designed rectangle; SetRect stores sizes clamped at 0, so a width
  // of -5 becomes 0.
  if (c && c->late)
    return {c->def.left, c->def.top, c->def.width, c->def.height};
  if (!c || !c->widget) return {};
  const QRect g = c->widget->geometry();
  return {g.x(), g.y(), g.width(), g.height()};
}

void QtToolkit::SetRect(ControlId id, const Rect& r) {
  Control* c = At(id);
  if (c && c->late) {
    c->def.left = r.left;
    c->def.top = r.top;
    c->def.width = std::max(0, r.width);
    c->def.height = std::max(0, r.height);
  }
  if (!c || !c->widget) return;
  c->widget->setGeometry(r.left, r.top, std::max(0, r.width),
                         std::max(0, r.height));
}

int QtToolkit::GetScrollPos(ControlId id) const {
  Control* c = At(id);
  return c && c->widget ? c->access->GetScrollPos() : 0;
}

void QtToolkit::SetScrollPos(ControlId id, int pos) {
  Control* c = At(id);
  if (c && c->widget) c->access->SetScrollPos(pos);
}

void QtToolkit::SetFocus(ControlId id) {
  Control* c = At(id);
  if (c && c->widget) c->widget->setFocus(Qt::OtherFocusReason);
}

ControlId QtToolkit::Focus() const {
  QWidget* f = QApplication::focusWidget();
  if (!f) return kNoControl;
  // A linear search over the controls of all windows; focus on a widget that is not a control,
  // such as a window itself, gives kNoControl.
  for (ControlId id = 0; id < static_cast<ControlId>(controls_.size()); ++id)
    if (controls_[id]->widget == f) return id;
  return kNoControl;
}

Colour QtToolkit::GetTextColour(ControlId id) const {
  Control* c = At(id);
  return c ? c->colour : Colour();
}

void QtToolkit::SetTextColour(ControlId id, Colour colour) {
  Control* c = At(id);
  // A late control stores the colour even without a widget.
  if (c && c->late) c->colour = colour;
  if (!c || !c->widget) return;
  c->colour = colour;
  // Only the text colour changes; nullopt keeps the widget's background.
  SetColours(c->widget, colour, std::nullopt);
}

Rect QtToolkit::GetWindowRect(WindowId w) const {
  QWidget* s = WindowWidget(w);
  if (!s) return {};
  const QRect g = s->geometry();
  return {g.x(), g.y(), g.width(), g.height()};
}

void QtToolkit::SetWindowRect(WindowId w, const Rect& r) {
  QWidget* s = WindowWidget(w);
  if (!s) return;
  // A fixed-size window is pinned to the new size first, because setGeometry cannot take it
  // outside the fixed size.
  if (windows_[w]->fixed)
    s->setFixedSize(std::max(0, r.width), std::max(0, r.height));
  s->setGeometry(r.left, r.top, std::max(0, r.width), std::max(0, r.height));
}

std::pair<int, int> QtToolkit::GetClientSize(WindowId w) const {
  QWidget* c = ClientWidget(w);
  if (!c) return {0, 0};
  // Relayout runs before the size is read, so the answer follows the shell as it is now.
  windows_[w]->shell->Relayout();
  return {c->width(), c->height()};
}

void QtToolkit::SetBorderStyle(WindowId w, BorderStyle style) {
  Window& win = *windows_[w];
  win.border = style;
  // An owned window is a dialog, so the window system keeps it above its
  // owner (a plain window would carry no transient-for hint).
  Qt::WindowFlags f = win.shell->parentWidget() ? Qt::Dialog : Qt::Window;
  // A fixed tool window takes the tool flag in place of Dialog or Window.
  if (style == BorderStyle::kFixedTool) f = Qt::Tool;
  if (style != BorderStyle::kNone) {
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint |
         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (win.def.minimise_box) f |= Qt::WindowMinimizeButtonHint;
    if (win.def.maximise_box) f |= Qt::WindowMaximizeButtonHint;
  } else {
    f |= Qt::FramelessWindowHint;
  }
  // setWindowFlags hides a visible widget, so visibility is read first and the window is shown
  // again afterwards.
  const bool visible = win.shell->isVisible();
  win.shell->setWindowFlags(f);
  // A window manager will not maximise a window pinned to one size, so a
  // fixed frame with a maximise box is left free to change its size.
  win.fixed =
      (style == BorderStyle::kFixed || style == BorderStyle::kFixedTool) &&
      !win.def.maximise_box;
  // The current size is pinned; SetWindowRect pins it again whenever the window's size is set.
  if (win.fixed) win.shell->setFixedSize(win.shell->size());
  win.shell->Relayout();
  if (visible) win.shell->show();
}

void QtToolkit::ProcessEvents() { QCoreApplication::processEvents(); }

void QtToolkit::ListAdd(ControlId id, const Text& item) {
  Control* c = At(id);
  if (c && c->widget) c->access->ListAdd(ToQString(item));
}

int QtToolkit::ListSelected(ControlId id) const {
  Control* c = At(id);
  return c && c->widget ? c->access->ListSelected() : -1;
}

Text QtToolkit::ListItem(ControlId id, int index) const {
  Control* c = At(id);
  return c && c->widget ? c->access->ListItem(index) : Text();
}

void QtToolkit::ListSelect(ControlId id, int index) {
  Control* c = At(id);
  if (c && c->widget) c->access->ListSelect(index);
}

void QtToolkit::SetRows(ControlId id, int count, std::function<Text(int)> row) {
  Control* c = At(id);
  if (c && c->widget) c->access->SetRows(count, std::move(row));
}

void QtToolkit::SetToolTip(ControlId c, const Text& tip) {
  if (Control* ctl = At(c)) ctl->tooltip = tip;
  QWidget* w = Widget(c);
  // A picture box gets the tip lazily, any other widget gets it at once, and a control without a
  // widget only stores it.
  if (auto* box = dynamic_cast<PictureBox*>(w))
    box->SetTip(tip);  // a tile's tip is made when first wanted
  else if (w)
    w->setToolTip(ToQString(tip));
}

void QtToolkit::SetDimmed(ControlId c, bool dimmed) {
  // Stored in the record even when no widget exists yet.
  if (Control* ctl = At(c)) ctl->dimmed = dimmed;
  if (QWidget* w = Widget(c)) ShowDimmed(w, dimmed);
}

Rect QtToolkit::WorkArea(WindowId w) const {
  QWidget* s = WindowWidget(w);
  // The screen the window is on, or the primary screen for an unknown window; with no screen at
  // all the rectangle is empty.
  QScreen* screen = s ? s->screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect a = screen->availableGeometry();
  return {a.x(), a.y(), a.width(), a.height()};
}

void QtToolkit::SetChart(ControlId id, const ChartData& data) {
  Control* c = At(id);
  if (c && c->widget) c->access->SetChart(data);
}

uint32_t QtToolkit::UptimeMs() const {
  // The clock of the input timestamps, so that a press's stamp and the
  // counter can be compared (InputTimeMs).
  return InputClockMs();
}

}  // namespace velquist
