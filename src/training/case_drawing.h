// Drawing the case of an attempt: uniformly among the included cases, or at
// the frequencies at which the cases turn up in real solves.
#pragma once

#include <cstdint>
#include <functional>

#include "program/program.h"

namespace velquist {

// A source of whole numbers from a to b inclusive.
using RangeDraw = std::function<int32_t(int32_t a, int32_t b)>;

// The weighted tables, no rejection: OLL is a fixed sequence of two or three
// draws (F, then k, then b); PLL is one draw out of 71. They return the case
// number.
int OllFrequencyTable(const RangeDraw& draw);
int PllFrequencyTable(const RangeDraw& draw);

// Picks the case of the running attempt and makes it the current case;
// false when nothing was drawn (the program is ending).
bool PickCase(Program& p);

// Picks the case of the running attempt, shows its picture and hint, and
// makes it the current case.
void DrawCase(Program& p);

}  // namespace velquist
