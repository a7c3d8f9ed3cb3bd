#include "toolkit/qt/window_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QWidget>

#include "toolkit/qt/push_button.h"

namespace velquist {

namespace {

bool IsPlainSpace(const QKeyEvent* k) {
  return (k->key() == Qt::Key_Space || k->key() == Qt::Key_Select) &&
         (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The window whose space buttons and menu the keys of `window` drive.
QWidget* DrivenWindow(QWidget* window) {
  if (window->property(kKeysToOwnerProperty).toBool() && window->parentWidget())
    return window->parentWidget()->window();
  return window;
}

// The window's space buttons, in their order.
QList<PushButton*> SpaceButtons(QWidget* window) {
  QList<PushButton*> out;
  const QStringList names =
      window->property(kSpaceButtonsProperty).toStringList();
  for (const QString& name : names) {
    // Owned windows are children of their owner: look in this window only.
    for (QPushButton* q : window->findChildren<QPushButton*>(name)) {
      auto* b = dynamic_cast<PushButton*>(q);
      if (b && b->window() == window) out.append(b);
    }
  }
  return out;
}

// A shortcut of `window`'s menu bar typed elsewhere: triggers its enabled
// item. True when one was found.
bool TriggerMenuShortcut(QWidget* window, const QKeyEvent* k) {
  if (k->modifiers() == Qt::NoModifier) return false;
  const QKeySequence typed(k->keyCombination());
  for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
    if (bar->window() != window) continue;
    for (QAction* a : bar->findChildren<QAction*>()) {
      if (a->shortcut() != typed) continue;
      if (a->isEnabled()) a->trigger();
      return true;
    }
  }
  return false;
}

}  // namespace

void SetWindowKeys(QWidget* shell, const WindowDef& def) {
  QStringList space_buttons;
  for (const std::string& b : def.space_buttons)
    space_buttons.append(QString::fromStdString(b));
  shell->setProperty(kSpaceButtonsProperty, space_buttons);
  shell->setProperty(kKeysToOwnerProperty, def.keys_to_owner);
  shell->setProperty(kClosesOnEscapeProperty, def.closes_on_escape);
  if (def.keys_to_owner) shell->setAttribute(Qt::WA_ShowWithoutActivating);
}

bool WindowKeyRouter::IsRepeat(const QKeyEvent* k) {
  if (k->isAutoRepeat()) return true;
  const quint64 t = k->timestamp();
  if (k->type() == QEvent::KeyRelease) {
    down_ = false;
    released_at_ = t;
    return false;
  }
  const bool repeat = down_ || (t != 0 && t == released_at_);
  down_ = true;
  return repeat;
}

bool WindowKeyRouter::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::ApplicationDeactivate ||
      e->type() == QEvent::WindowActivate ||
      e->type() == QEvent::WindowDeactivate) {
    down_ = false;
    return false;
  }
  if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
    return false;
  if (!o->isWidgetType()) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  QWidget* window = static_cast<QWidget*>(o)->window();
  if (k->key() == Qt::Key_Escape && e->type() == QEvent::KeyPress &&
      window->property(kClosesOnEscapeProperty).toBool()) {
    window->close();
    return true;
  }
  QWidget* driven = DrivenWindow(window);
  if (driven != window && e->type() == QEvent::KeyPress &&
      TriggerMenuShortcut(driven, k))
    return true;
  if (!IsPlainSpace(k)) return false;
  const QList<PushButton*> buttons = SpaceButtons(driven);
  if (buttons.isEmpty()) return false;
  const bool repeat = IsRepeat(k);
  // A space button with the keyboard takes its Space itself.
  auto* self = dynamic_cast<PushButton*>(o);
  if (self && buttons.contains(self)) {
    pressed_ = nullptr;
    return false;
  }
  // A text box lets repeats through the repeat filter; they act on
  // nothing here, as on a button.
  if (repeat) return true;
  if (e->type() == QEvent::KeyRelease) {
    // The release of a routed press goes where the press went; any other
    // Space release is kept from ticking a box or clicking a button.
    if (pressed_) pressed_->TakeSpace(k);
    pressed_ = nullptr;
    return true;
  }
  // A menu bar left in keyboard mode (Alt, then Esc) gives the keyboard back.
  if (auto* bar = qobject_cast<QMenuBar*>(o)) bar->clearFocus();
  for (PushButton* b : buttons) {
    if (!b->isEnabled() || !b->isVisible()) continue;
    pressed_ = b;
    b->TakeSpace(k);
    return true;
  }
  return true;
}

}  // namespace velquist
