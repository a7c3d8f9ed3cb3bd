// What the Qt toolkit keeps for each control and each window it built;
// shared by the files that implement QtToolkit.
#pragma once

#include <QPointer>
#include <map>
#include <memory>
#include <string>

#include "toolkit/qt/controls.h"
#include "toolkit/qt/qt_toolkit.h"
#include "toolkit/qt/window_shell.h"

class QAction;
class QEventLoop;
class QTimer;

namespace velquist {

struct QtToolkit::Control {
  WindowId window;
  ControlDef def;
  QPointer<QWidget> widget;
  QTimer* timer = nullptr;
  QAction* action = nullptr;
  // What the control's kind answers; used only while `widget` lives.
  std::unique_ptr<ControlAccess> access;
  Bytes picture;
  int period = 0;
  Colour colour;
  bool enabled = true;
};

struct QtToolkit::Window {
  WindowDef def;
  WindowHandlers handlers;
  WindowShell* shell = nullptr;
  BorderStyle border = BorderStyle::kNone;
  bool alive = true;
  // Set from the first close until the window is gone: a second close
  // (a bouncing exit click) and the controls' events are ignored meanwhile.
  bool closing = false;
  bool fixed = false;
  QEventLoop* modal_loop = nullptr;
  std::map<std::string, ControlId> by_name;
};

}  // namespace velquist
