// Controls that belong to the window rather than its client area: timers,
// the menus of the menu bar and their items.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "toolkit/qt/controls.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/window_shell.h"

namespace velquist {

BuiltControl MakeTimer(const ControlContext& c) {
  auto* timer = new QTimer(c.shell);
  timer->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer, &QTimer::timeout, [dispatch = c.dispatch] {
    dispatch(EventKind::kTimer, 0, {});
  });
  return {nullptr, timer, nullptr, nullptr};
}

BuiltControl MakeMenu(const ControlContext& c) {
  if (!c.shell->menu) {
    c.shell->menu = new QMenuBar(c.shell);
    c.shell->menu->setNativeMenuBar(false);
  }
  QMenu* m = c.shell->menu->addMenu(ToQString(c.def.caption));
  m->setObjectName(QString::fromStdString(c.def.name));
  return {m, nullptr, nullptr, nullptr};
}

namespace {

// A menu item with a check mark keeps it in its action.
class MenuItemAccess : public ControlAccess {
 public:
  explicit MenuItemAccess(QAction* a) : action_(a) {}
  bool IsChecked() const override { return action_->isChecked(); }
  void SetChecked(bool on) override { action_->setChecked(on); }

 private:
  QAction* action_;
};

}  // namespace

BuiltControl MakeMenuSeparator(const ControlContext& c) {
  if (auto* m = qobject_cast<QMenu*>(c.parent)) m->addSeparator();
  return {};
}

BuiltControl MakeMenuItem(const ControlContext& c) {
  auto* m = qobject_cast<QMenu*>(c.parent);
  if (!m) return {};
  QAction* a = m->addAction(ToQString(c.def.caption));
  a->setObjectName(QString::fromStdString(c.def.name));
  a->setCheckable(c.def.checkable);
  a->setEnabled(c.def.enabled);
  if (!c.def.target.empty()) {
    a->setShortcut(QKeySequence(QString::fromStdString(c.def.target)));
    a->setShortcutContext(Qt::WindowShortcut);
    c.shell->addAction(a);
  }
  // A held shortcut opens its window once.
  a->setAutoRepeat(false);
  QObject::connect(a, &QAction::triggered, [dispatch = c.dispatch] {
    dispatch(EventKind::kClick, 0, {});
  });
  return {nullptr, nullptr, a, std::make_unique<MenuItemAccess>(a)};
}

}  // namespace velquist
