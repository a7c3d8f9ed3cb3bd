// One timed attempt: its state and its values.
//
// Idle ("开始准备", enabled) -> CountingDown ("即将开始", disabled) or
// straight to Timing ("停止计时", enabled) -> ResultPending ("开始准备",
// disabled, accept/abandon enabled) -> Idle through accepting or abandoning.
#pragma once

#include <cstdint>

#include "core/case_ref.h"

namespace velquist {

struct Program;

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

// Enters `state` and shows it on the main window: the start button's
// caption, which of start, accept, abandon and the set radios are enabled,
// and where the focus goes.
void ShowAttemptState(Program& p, AttemptState state);

// Gives the keyboard back to the practice: the start button, else accept,
// else abandon, whichever is enabled first (where Space would act anyway).
// For the end of a window or question that a button of its own opened.
void FocusPractice(Program& p);

}  // namespace velquist
