/*
 * Lays out a window's menu bar above its client area and hands close and resize events to the two
 * callbacks the toolkit gave, which decide what the window does next.
 */
#include "toolkit/qt/window_shell.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace velquist {

WindowShell::WindowShell(QWidget* owner, std::function<void()> close_requested,
                         std::function<void()> resized)
    : QWidget(owner, Qt::Window),
      close_requested_(std::move(close_requested)),
      resized_(std::move(resized)) {}

void WindowShell::Relayout() {
  const int top = menu ? menu->sizeHint().height() : 0;
  if (menu) menu->setGeometry(0, 0, width(), top);
  if (client)
    client->setGeometry(0, top, std::max(0, width()),
                        std::max(0, height() - top));
}

void WindowShell::closeEvent(QCloseEvent* e) {
  // Ignored, so the close event never closes the window by itself; whether it closes is left to
  // close_requested_.
  e->ignore();
  close_requested_();
}

void WindowShell::resizeEvent(QResizeEvent*) {
  Relayout();
  resized_();
}

}  // namespace velquist
