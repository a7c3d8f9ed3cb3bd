/*
 * Builds a control by handing its context to the factory for its kind and returns what that
 * factory built. Whatever the factory returns, the result leaves here with an accessor object, so
 * the toolkit can call the accessors on any control without first checking for one.
 */
#include "toolkit/qt/controls.h"

namespace velquist {

BuiltControl BuildWidget(const ControlContext& c) {
  BuiltControl built;
  // A kind with no case here leaves built at its defaults: no widget, timer or action, and only
  // the accessors added below.
  switch (c.def.kind) {
    case ControlKind::kLabel:
      built = MakeLabel(c);
      break;
    case ControlKind::kButton:
      built = MakeButton(c);
      break;
    case ControlKind::kEdit:
      built = MakeEdit(c);
      break;
    case ControlKind::kCheckBox:
      built = MakeCheckBox(c);
      break;
    case ControlKind::kRadio:
      built = MakeRadio(c);
      break;
    case ControlKind::kGroupBox:
      built = MakeGroupBox(c);
      break;
    case ControlKind::kPages:
      built = MakePages(c);
      break;
    case ControlKind::kPage:
      built = MakePage(c);
      break;
    case ControlKind::kPanel:
      built = MakePanel(c);
      break;
    case ControlKind::kPicture:
      built = MakePicture(c);
      break;
    case ControlKind::kListBox:
      built = MakeListBox(c);
      break;
    case ControlKind::kVScroll:
      built = MakeVScroll(c);
      break;
    case ControlKind::kTimer:
      built = MakeTimer(c);
      break;
    case ControlKind::kLink:
      built = MakeLink(c);
      break;
    case ControlKind::kComboBox:
      built = MakeComboBox(c);
      break;
    case ControlKind::kChart:
      built = MakeChart(c);
      break;
    case ControlKind::kRowList:
      built = MakeRowList(c);
      break;
    case ControlKind::kMenu:
      built = MakeMenu(c);
      break;
    case ControlKind::kMenuItem:
      built = MakeMenuItem(c);
      break;
    case ControlKind::kMenuSeparator:
      built = MakeMenuSeparator(c);
      break;
  }
  // A factory may return no accessors; the base class then answers with nothing, 0 or -1, as for a
  // control of another kind.
  if (!built.access) built.access = std::make_unique<ControlAccess>();
  return built;
}

}  // namespace velquist
