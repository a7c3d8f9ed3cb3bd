// Taking back accepted times: the accepts of this run since the last load
// or reset can be undone one by one, newest first.
#pragma once

#include <cstdint>

#include "program/program.h"
#include "toolkit/toolkit.h"

namespace velquist {

// Called by an accept that appended `ms` to the record of `c`.
void RememberAccept(Program& p, const CaseRef& c, int32_t ms);
// Called when the whole book was replaced or emptied: what came before can
// no longer be undone.
void ForgetAccepts(Program& p);

// Removes the most recently accepted time from its record, refreshes the
// tile and says in the result label which time of which case went.
void UndoLastAccept(Program& p);

void BindUndo(Program& p, WindowHandlers& h);

}  // namespace velquist
