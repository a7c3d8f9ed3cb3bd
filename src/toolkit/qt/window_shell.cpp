#include "toolkit/qt/window_shell.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "toolkit/qt/qt_toolkit.h"

namespace velquist {

WindowShell::WindowShell(QtToolkit* tk, WindowId id, QWidget* owner)
    : QWidget(owner, Qt::Window), tk_(tk), id_(id) {}

Rect QtToolkit::WorkArea(WindowId w) const {
  QWidget* s = WindowWidget(w);
  QScreen* screen = s ? s->screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect a = screen->availableGeometry();
  return {a.x(), a.y(), a.width(), a.height()};
}

void WindowShell::Relayout() {
  const int top = menu ? menu->sizeHint().height() : 0;
  if (menu) menu->setGeometry(0, 0, width(), top);
  if (client)
    client->setGeometry(0, top, std::max(0, width()),
                        std::max(0, height() - top));
}

void WindowShell::closeEvent(QCloseEvent* e) {
  e->ignore();
  tk_->CloseRequested(id_);
}

void WindowShell::resizeEvent(QResizeEvent*) {
  Relayout();
  tk_->ClientResized(id_);
}

}  // namespace velquist
