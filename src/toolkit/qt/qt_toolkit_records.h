// What the Qt toolkit keeps for each control and window it built (or will
// build: a control on a page not yet shown has a record but no widget).
#pragma once

#include <QPointer>
#include <QTimer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/qt/controls.h"
#include "toolkit/qt/qt_toolkit.h"
#include "toolkit/qt/window_shell.h"

class QAction;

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
  std::string picture_path;  // read when wanted, instead of `picture`
  int period = 0;
  Colour colour;
  bool enabled = true;
  // Built when its page is first shown; until then `text` and `checked`
  // stand in for the widget's.
  bool late = false;
  Text text;
  bool checked = false;
  Text tooltip;
  bool dimmed = false;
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
  std::vector<ControlId> late;  // not built yet, in order of definition
};

}  // namespace velquist
