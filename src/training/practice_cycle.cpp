#include "training/practice_cycle.h"

#include "ui/control_names.h"

namespace velquist {

int SecondsCharFilter(int code) { return code == '-' ? 0 : kCharPass; }

void BindPracticeCycle(Program&, WindowHandlers& h) {
  h.Bind(names::kCountdownEdit, EventKind::kChar, SecondsCharFilter);
  h.Bind(names::kRevealEdit, EventKind::kChar, SecondsCharFilter);
}

}  // namespace velquist
