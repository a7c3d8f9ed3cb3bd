// When the user's input happened, on the UptimeMs clock.
#pragma once

#include <cstdint>

#include "toolkit/toolkit.h"

namespace velquist {

// Platform timestamps further than this behind the counter are taken to be
// on another clock (or too stale to trust).
constexpr uint32_t kMaxInputAgeMs = 1000;

// The timestamp of the input being handled when it is on the UptimeMs clock:
// not ahead of the counter and at most kMaxInputAgeMs behind it. Otherwise
// (no timestamp, another clock, a remote display) the counter read now.
uint32_t InputTimeMs(const Toolkit& tk);

}  // namespace velquist
