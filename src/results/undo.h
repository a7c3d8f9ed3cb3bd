// Taking back accepted and deleted times: the accepts and deletions of this
// run since the last load or reset can be undone one by one, newest first.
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

// Deletes entry `index` (from 0) of the record of `c`: the tile, the
// recovery copy and the trend window follow as after an accept, the change
// counts as unsaved, and undo can put the entry back where it was. False
// when the record has no such entry.
bool DeleteTime(Program& p, const CaseRef& c, int64_t index);

// Takes back the most recent accept (its time leaves the record) or
// deletion (its time returns to its place), refreshes the tile and says in
// the result label which time of which case it was.
void UndoLastAccept(Program& p);

void BindUndo(Program& p, WindowHandlers& h);

}  // namespace velquist
