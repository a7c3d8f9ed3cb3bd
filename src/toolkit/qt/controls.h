// One factory per control kind: it builds the kind's widget from the
// control's definition and hands the toolkit the kind's accessors, so the
// toolkit never has to find out what widget a control is.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "toolkit/toolkit.h"
#include "toolkit/window_def.h"

class QAction;
class QTimer;
class QWidget;

namespace velquist {

class WindowShell;

// What the toolkit asks of a control beyond what every widget has. A kind
// answers what it holds; the rest keeps these defaults (nothing, 0, -1), as
// a control of another kind would. The toolkit calls them only while the
// control's widget lives.
class ControlAccess {
 public:
  virtual ~ControlAccess() = default;
  virtual Text GetText() const { return Text(); }
  virtual void SetText(const Text&) {}
  virtual bool IsChecked() const { return false; }
  virtual void SetChecked(bool) {}
  virtual int GetPage() const { return 0; }
  virtual void SetPage(int) {}
  virtual void PictureChanged() {}
  virtual bool ShowsPicture() { return false; }
  virtual void SetPictureTurn(int) {}
  virtual int GetScrollPos() const { return 0; }
  virtual void SetScrollPos(int) {}
  virtual void ListAdd(const QString&) {}
  virtual int ListSelected() const { return -1; }
  virtual Text ListItem(int) const { return Text(); }
  virtual void ListSelect(int) {}
  virtual void SetRows(int, std::function<Text(int)>) {}
  virtual void SetChart(const ChartData&) {}
};

// What a factory builds from.
struct ControlContext {
  const ControlDef& def;
  QWidget* parent;     // the parent control's widget, or the client area
  WindowShell* shell;  // the control's window
  std::function<Bytes()> picture;  // the bytes a picture box shows
  // Runs the control's handler for an event.
  std::function<CharResult(EventKind, int, const InputEvent&)> dispatch;
};

// What a factory built: the widget (none for a timer or a menu item), the
// timer or menu action if that is what the control is, and its accessors.
struct BuiltControl {
  QWidget* widget = nullptr;
  QTimer* timer = nullptr;
  QAction* action = nullptr;
  std::unique_ptr<ControlAccess> access;
};

// Builds a control with the factory of its kind; the result always has
// accessors.
BuiltControl BuildWidget(const ControlContext& c);

// The factories, one per kind.
BuiltControl MakeLabel(const ControlContext& c);
BuiltControl MakeLink(const ControlContext& c);
BuiltControl MakeGroupBox(const ControlContext& c);
BuiltControl MakeButton(const ControlContext& c);
BuiltControl MakeCheckBox(const ControlContext& c);
BuiltControl MakeRadio(const ControlContext& c);
BuiltControl MakeEdit(const ControlContext& c);
BuiltControl MakePages(const ControlContext& c);
BuiltControl MakePage(const ControlContext& c);
BuiltControl MakePanel(const ControlContext& c);
BuiltControl MakePicture(const ControlContext& c);
BuiltControl MakeListBox(const ControlContext& c);
BuiltControl MakeRowList(const ControlContext& c);
BuiltControl MakeComboBox(const ControlContext& c);
BuiltControl MakeVScroll(const ControlContext& c);
BuiltControl MakeChart(const ControlContext& c);
BuiltControl MakeTimer(const ControlContext& c);
BuiltControl MakeMenu(const ControlContext& c);
BuiltControl MakeMenuItem(const ControlContext& c);
BuiltControl MakeMenuSeparator(const ControlContext& c);

}  // namespace velquist
