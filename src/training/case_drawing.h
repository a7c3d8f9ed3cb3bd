// Drawing the case of an attempt: uniformly among the included cases, or at
// the frequencies at which the cases turn up in real solves.
#pragma once

#include <cstdint>
#include <functional>

#include "program/program.h"

namespace velquist {

// Seeds the generator from the uptime counter; the seed counter keeps two
// reseeds within the same millisecond apart.
void Reseed(Program& p);

// Steps the generator once and returns its output, 0 to 32767.
int32_t NextRandom(Program& p);

// A whole number from a to b inclusive (0 <= a <= b). A one-number range
// does not step the generator.
int32_t RandomInRange(Program& p, int32_t a, int32_t b);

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
