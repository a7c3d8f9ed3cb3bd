// The shell of a window: its menu bar on top and the client area below. A
// close or a resize goes to the toolkit, which runs the window's handlers.
#pragma once

#include <QWidget>

#include "toolkit/toolkit.h"

class QMenuBar;

namespace velquist {

class QtToolkit;

class WindowShell : public QWidget {
 public:
  WindowShell(QtToolkit* tk, WindowId id, QWidget* owner);
  QWidget* client = nullptr;
  QMenuBar* menu = nullptr;
  void Relayout();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  QtToolkit* tk_;
  WindowId id_;
};

}  // namespace velquist
