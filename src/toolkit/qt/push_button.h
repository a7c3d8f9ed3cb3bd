// A push button that tells its handler which input clicked it and when that
// was pressed. One that acts on the press clicks as the mouse button or
// Space goes down, and lets the release pass unused.
#pragma once

#include <QPushButton>
#include <functional>

#include "toolkit/toolkit.h"

namespace velquist {

class PushButton : public QPushButton {
 public:
  PushButton(const QString& caption, QWidget* parent, bool acts_on_press);

  std::function<void(const InputEvent&)> on_click;

  // A click that Qt reports: made by the last press, or by the program.
  void Clicked();
  // A Space press or release typed elsewhere that this button is to take as
  // its own: the same press timing and click as with the keyboard on it.
  void TakeSpace(QKeyEvent* e);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  void Act(QEvent* e, const InputEvent& in);

  bool acts_on_press_;
  InputEvent press_;
};

}  // namespace velquist
