#include "toolkit/input_time.h"

namespace velquist {

uint32_t InputTimeMs(const Toolkit& tk) {
  const uint32_t now = tk.UptimeMs();
  const InputEvent in = tk.CurrentInput();
  // Unsigned difference: right across a wrap of the counter, and a stamp
  // from the future comes out huge and is refused.
  if (in.has_time && now - in.time <= kMaxInputAgeMs) return in.time;
  return now;
}

}  // namespace velquist
