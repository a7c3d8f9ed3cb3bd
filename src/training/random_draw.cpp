/*
 * Keeps one generator state in p.draw.random_state; every draw helper steps it through NextRandom,
 * and Reseed restarts it.
 */
#include "training/random_draw.h"

namespace velquist {

void Reseed(Program& p) {
  const uint32_t s = p.tk.UptimeMs() + p.draw.seed_counter;
  p.draw.seed_counter += s % 256 + 100;
  p.draw.random_state = s;
}

int32_t NextRandom(Program& p) {
  p.draw.random_state = p.draw.random_state * 214013u + 2531011u;
  // Bits 16 to 30 of the state give the 0 to 32767 result.
  return static_cast<int32_t>((p.draw.random_state >> 16) & 0x7FFF);
}

int32_t RandomInRange(Program& p, int32_t a, int32_t b) {
  if (b <= a) return a;
  // Example: a = 1, b = 3 and an output of 10 give 1 + 10 % 3 = 2.
  return a + NextRandom(p) % (b - a + 1);
}

int UniformDraw(Program& p, CaseSet set, const std::vector<int>& included) {
  if (included.empty()) return RandomInRange(p, 1, CaseCount(set));
  const int32_t k = RandomInRange(p, 1, static_cast<int32_t>(included.size()));
  return included[k - 1];
}

}  // namespace velquist
