// The shell of a window: its menu bar on top and the client area below. A
// close or a resize goes to the toolkit (through the two callbacks it gives),
// which runs the window's handlers.
#pragma once

#include <QWidget>
#include <functional>

class QMenuBar;

namespace velquist {

class WindowShell : public QWidget {
 public:
  WindowShell(QWidget* owner, std::function<void()> close_requested,
              std::function<void()> resized);
  QWidget* client = nullptr;
  QMenuBar* menu = nullptr;
  void Relayout();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  std::function<void()> close_requested_;
  std::function<void()> resized_;
};

}  // namespace velquist
