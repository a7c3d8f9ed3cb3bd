// The program's random numbers: a small linear congruential generator seeded
// from the uptime counter, and the plain draw among the included cases. Every
// draw of a case uses these; nothing here draws on another draw.
#pragma once

#include <cstdint>
#include <vector>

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

// One of `included` with equal chances. Every case can be excluded while a
// countdown runs; the attempt still shows a case then, drawn from the whole
// set.
int UniformDraw(Program& p, CaseSet set, const std::vector<int>& included);

}  // namespace velquist
