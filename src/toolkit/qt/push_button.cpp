/*
 * Turns Qt button input into on_click calls that carry an InputEvent. A normal button stores the
 * press's device and timestamp in press_ and leaves the rest to Qt's click handling; Clicked, run
 * on Qt's click, passes the stored press on and clears it. A button that acts on the press calls
 * on_click at once through Act and accepts the matching release, so Qt never clicks it a second
 * time.
 */
#include "toolkit/qt/push_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace velquist {

namespace {

// A Qt input event's device and timestamp, as the toolkit passes them on.
InputEvent InputOf(const QInputEvent* e, InputDevice device) {
  // A zero timestamp is marked as having none.
  return {device, e->timestamp() != 0, static_cast<uint32_t>(e->timestamp())};
}

bool IsSpace(const QKeyEvent* e) {
  return e->key() == Qt::Key_Space || e->key() == Qt::Key_Select;
}

}  // namespace

PushButton::PushButton(const QString& caption, QWidget* parent,
                       bool acts_on_press)
    : QPushButton(caption, parent), acts_on_press_(acts_on_press) {}

void PushButton::Clicked() {
  const InputEvent in = press_;
  // Cleared so that a later click made by the program carries no old press.
  press_ = {};
  if (on_click) on_click(in);
}

void PushButton::TakeSpace(QKeyEvent* e) {
  if (e->type() == QEvent::KeyPress)
    keyPressEvent(e);
  else if (e->type() == QEvent::KeyRelease)
    keyReleaseEvent(e);
}

void PushButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    const InputEvent in = InputOf(e, InputDevice::kMouse);
    if (acts_on_press_) return Act(e, in);
    press_ = in;
  }
  QPushButton::mousePressEvent(e);
}

void PushButton::mouseReleaseEvent(QMouseEvent* e) {
  if (acts_on_press_ && e->button() == Qt::LeftButton) return e->accept();
  QPushButton::mouseReleaseEvent(e);
}

void PushButton::keyPressEvent(QKeyEvent* e) {
  if (IsSpace(e) && !e->isAutoRepeat()) {
    const InputEvent in = InputOf(e, InputDevice::kKeyboard);
    if (acts_on_press_) return Act(e, in);
    press_ = in;
  }
  QPushButton::keyPressEvent(e);
}

void PushButton::keyReleaseEvent(QKeyEvent* e) {
  if (acts_on_press_ && IsSpace(e)) return e->accept();
  QPushButton::keyReleaseEvent(e);
}

void PushButton::Act(QEvent* e, const InputEvent& in) {
  e->accept();
  if (isEnabled() && on_click) on_click(in);
}

}  // namespace velquist
