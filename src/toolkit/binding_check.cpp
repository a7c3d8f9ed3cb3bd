/*
 * Checks a window's handler table against its definition. Each bound pair of control name and
 * event kind is looked up among the window's controls, and a line of text is produced when no
 * control has that name or its kind cannot raise that event. RaisesEvent holds which control kinds
 * raise which events, and EventName only turns kinds into words for those lines.
 */
#include "toolkit/binding_check.h"

namespace velquist {

namespace {

// A value outside the listed kinds gives "?", so a problem line can still be built.
const char* EventName(EventKind kind) {
  switch (kind) {
    case EventKind::kClick:
      return "click";
    case EventKind::kTimer:
      return "timer";
    case EventKind::kScroll:
      return "scroll";
    case EventKind::kKeyUp:
      return "key up";
    case EventKind::kChar:
      return "char";
    case EventKind::kKeyDown:
      return "key down";
  }
  return "?";
}

}  // namespace

bool RaisesEvent(const ControlDef& control, EventKind kind) {
  using K = ControlKind;
  switch (kind) {
    case EventKind::kClick:
      // A picture raises clicks only when it is marked clickable.
      return control.kind == K::kButton || control.kind == K::kCheckBox ||
             control.kind == K::kRadio || control.kind == K::kMenuItem ||
             control.kind == K::kComboBox || control.kind == K::kRowList ||
             control.kind == K::kChart ||
             (control.kind == K::kPicture && control.clickable);
    case EventKind::kTimer:
      return control.kind == K::kTimer;
    case EventKind::kScroll:
      return control.kind == K::kVScroll;
    case EventKind::kKeyUp:
    case EventKind::kChar:
      return control.kind == K::kEdit;
    case EventKind::kKeyDown:
      return control.kind == K::kRowList;
  }
  return false;
}

std::vector<std::string> BindingProblems(const WindowDef& def,
                                         const WindowHandlers& handlers) {
  std::vector<std::string> problems;
  // For example, a key-down handler bound to an edit gives "<window>: key down bound to <name>,
  // which raises no such event".
  for (const auto& [key, handler] : handlers.on) {
    const auto& [name, kind] = key;
    const ControlDef* control = def.FindControl(name);
    if (!control)
      problems.push_back(def.name + ": " + EventName(kind) +
                         " bound to no control: " + name);
    else if (!RaisesEvent(*control, kind))
      problems.push_back(def.name + ": " + EventName(kind) + " bound to " +
                         name + ", which raises no such event");
  }
  // An empty result means every binding names a control that raises its event.
  return problems;
}

}  // namespace velquist
