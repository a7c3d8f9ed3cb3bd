// One timed attempt: its state and its values.
//
// Idle ("开始准备", enabled) -> CountingDown ("即将开始", disabled) or
// straight to Timing ("停止计时", enabled) -> ResultPending ("开始准备",
// disabled, accept/abandon enabled) -> Idle through accepting or abandoning.
#pragma once

#include <cstdint>

#include "core/case_ref.h"

namespace velquist {

enum class AttemptState { kIdle, kCountingDown, kTiming, kResultPending };

struct Attempt {
  AttemptState state = AttemptState::kIdle;
  uint32_t start_tick = 0;
  // When the last stop was pressed, on the same counter.
  uint32_t stop_tick = 0;
  int32_t elapsed_ms = 0;
  int32_t remaining_seconds = 0;
  int32_t pending_result = 0;
  // Whether this attempt has shown a case; a time that was never shown with
  // a case must not be credited to one.
  bool drew_case = false;
  CaseRef current_case;
};

}  // namespace velquist
