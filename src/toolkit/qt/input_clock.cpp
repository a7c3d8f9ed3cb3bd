#include "toolkit/qt/input_clock.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <chrono>
#endif

namespace velquist {

uint32_t InputClockMs() {
#ifdef _WIN32
  // Windows stamps input messages with GetMessageTime, which is GetTickCount's
  // clock (32 bits, wrapping after 49.7 days). The steady clock there is the
  // performance counter, whose origin differs, so a stamp compared with it
  // could pass the age check with an offset. Same clock, and the same wrap.
  return ::GetTickCount();
#else
  // X servers stamp events with the monotonic clock, the steady clock here.
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch())
          .count());
#endif
}

}  // namespace velquist
