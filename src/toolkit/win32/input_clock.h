// When each press happened, to the millisecond. Windows stamps input
// messages with GetMessageTime, whose clock moves in steps of 10-16 ms, so
// the toolkit keeps its own stamps on the performance counter: a thread of
// its own receives every key and mouse button press from low-level hooks and
// reads the counter then, before the press is queued for the window. A press
// that no hook saw (hooks off, or a timeout) falls back on the moment its
// message left the queue, corrected by how long it waited there.
#pragma once

#include <cstdint>

#include "toolkit/win32/win32_api.h"

namespace velquist {

// Milliseconds on the performance counter, wrapping at 2^32. The uptime
// counter of the Windows toolkit, and the clock of every press's stamp.
uint32_t CounterMs();

class InputClock {
 public:
  // Starts the hook thread; without it every stamp takes the fallback.
  InputClock();
  ~InputClock();
  InputClock(const InputClock&) = delete;
  InputClock& operator=(const InputClock&) = delete;

  // Called as a message leaves the queue, before it is dispatched.
  void Retrieved(const MSG& m);
  // The press stamp of the message being handled when it is a key or mouse
  // button press, on the CounterMs clock; false for anything else.
  bool StampOf(const MSG& m, uint32_t* ms) const;
  // Whether the hooks are in place (for the notes of a measurement).
  bool Hooked() const;

  struct State;

 private:
  State* s_;
};

// Whether a message is a press whose time matters.
bool IsPress(UINT message);

}  // namespace velquist
