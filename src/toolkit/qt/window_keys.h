// Keys that act on a window's buttons or menu wherever the focus is: Space
// presses the window's space button (see WindowDef::space_buttons), and in
// a window beside its owner Space and the owner's menu shortcuts act in the
// owner. Installed on the application before the key-repeat filter, so it
// sees only presses that are not repeats.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include "toolkit/window_def.h"

class QKeyEvent;
class QWidget;

namespace velquist {

class PushButton;

// The shell properties that the filter reads, set when a window is built.
inline constexpr char kSpaceButtonsProperty[] = "velquist_space_buttons";
inline constexpr char kKeysToOwnerProperty[] = "velquist_keys_to_owner";
inline constexpr char kClosesOnEscapeProperty[] = "velquist_closes_on_escape";

// Gives a window's shell the properties the router reads, from the window's
// definition; a window beside its owner shows without taking the keyboard.
void SetWindowKeys(QWidget* shell, const WindowDef& def);

class WindowKeyRouter : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // A press of Space while it is down, or stamped like its last release (X
  // sends a repeat as a release and a press with one timestamp), is a
  // repeat. Keys typed on a space button itself are not seen here.
  bool IsRepeat(const QKeyEvent* k);

  bool down_ = false;
  quint64 released_at_ = 0;
  // The button that took the last routed Space press: its release goes
  // there too, wherever the focus is by then.
  QPointer<PushButton> pressed_;
};

}  // namespace velquist
