// The millisecond clock that the platform stamps input events with.
#pragma once

#include <cstdint>

namespace velquist {

// Milliseconds on the clock of Qt's input-event timestamps, wrapping at 2^32.
uint32_t InputClockMs();

}  // namespace velquist
