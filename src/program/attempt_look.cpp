/*
 * Maps each attempt state to one row of a fixed table and applies that row to the main window. The
 * row sets the start button's caption, which buttons and set radios are enabled, and where the
 * focus goes. ShowAttemptState stores the state in the attempt before showing it.
 */
#include "program/attempt_look.h"

namespace velquist {

namespace {

// kIfCaseShown enables accept only when this attempt has drawn a case.
enum class Accept { kOff, kOn, kIfCaseShown };
enum class FocusTo { kUnchanged, kStart, kAcceptOrAbandon };

struct StateLook {
  AttemptState state;
  const char* caption;  // UTF-8
  bool start;
  Accept accept;
  bool abandon;
  bool radios;
  FocusTo focus;
};

// The countdown leaves the focus where the user put it.
constexpr StateLook kLooks[] = {
    {AttemptState::kIdle, "开始准备", true, Accept::kOff, false, true,
     FocusTo::kStart},
    {AttemptState::kCountingDown, "即将开始", false, Accept::kOff, false, false,
     FocusTo::kUnchanged},
    {AttemptState::kTiming, "停止计时", true, Accept::kOff, false, false,
     FocusTo::kStart},
    {AttemptState::kResultPending, "开始准备", false, Accept::kIfCaseShown,
     true, true, FocusTo::kAcceptOrAbandon},
};

}  // namespace

void ShowAttemptState(Program& p, AttemptState state) {
  p.attempt.state = state;
  const StateLook* look = nullptr;
  // The last matching row wins; the table holds one row per state.
  for (const StateLook& l : kLooks)
    if (l.state == state) look = &l;
  // With kResultPending and drew_case false, accept stays disabled, so the focus step below moves
  // to abandon.
  const bool accept =
      look->accept == Accept::kOn ||
      (look->accept == Accept::kIfCaseShown && p.attempt.drew_case);
  // Captions are kept as UTF-8 and converted with Gbk before they reach the toolkit.
  p.tk.SetText(p.main.start, Gbk(look->caption));
  p.tk.SetEnabled(p.main.start, look->start);
  p.tk.SetEnabled(p.main.accept, accept);
  p.tk.SetEnabled(p.main.abandon, look->abandon);
  p.tk.SetEnabled(p.main.radio_oll, look->radios);
  p.tk.SetEnabled(p.main.radio_pll, look->radios);
  if (look->focus == FocusTo::kStart) p.tk.SetFocus(p.main.start);
  if (look->focus == FocusTo::kAcceptOrAbandon)
    p.tk.SetFocus(accept ? p.main.accept : p.main.abandon);
}

}  // namespace velquist
