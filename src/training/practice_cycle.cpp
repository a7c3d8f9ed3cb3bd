#include "training/practice_cycle.h"

namespace velquist {

void BindPracticeCycle(Program&, WindowHandlers&) {}

}  // namespace velquist
