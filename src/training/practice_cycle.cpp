#include "training/practice_cycle.h"

#include "program/attempt_look.h"
#include "toolkit/input_time.h"
#include "training/case_drawing.h"
#include "training/drill_modes.h"
#include "ui/control_names.h"

namespace velquist {

namespace {

// Both seconds boxes are read afresh each time: the user may edit them
// while a countdown runs.
bool RevealNow(Program& p) {
  return TextToInt(p.tk.GetText(p.main.reveal_edit)) >=
         TextToInt(p.tk.GetText(p.main.countdown_edit));
}

// The case is always drawn before this, so the draw is never timed.
void StartStopwatch(Program& p) {
  p.attempt.start_tick = p.tk.UptimeMs();
  p.tk.SetTimerPeriod(p.main.stopwatch_timer, 10);
  p.tk.SetText(p.main.time_label, "0.00");
}

int32_t MsSinceStart(const Program& p) {
  // Unsigned difference: right across a wrap of the 32-bit counter.
  return static_cast<int32_t>(p.tk.UptimeMs() - p.attempt.start_tick);
}

// `at` is when the user pressed, which may be a little before this runs.
void StopStopwatch(Program& p, uint32_t at) {
  p.tk.SetTimerPeriod(p.main.stopwatch_timer, 0);
  p.attempt.stop_tick = at;
  p.attempt.elapsed_ms = static_cast<int32_t>(at - p.attempt.start_tick);
  p.tk.SetText(p.main.time_label, TimeText(p.attempt.elapsed_ms));
  p.attempt.pending_result = p.attempt.elapsed_ms;
  p.attempt.elapsed_ms = 0;
  // A time that was never shown with a case may only be abandoned: crediting
  // it to an earlier case would corrupt that case's record.
  ShowAttemptState(p, AttemptState::kResultPending);
  HintAtStop(p);
}

// The stop is the moment of the press, taken from the input event itself
// where the platform stamps it on our counter, so a busy machine or a slow
// handler does not add to the time.
void StopPressed(Program& p) {
  const uint32_t at = InputTimeMs(p.tk);
  // Pressed before the stopwatch started (queued while the countdown's last
  // tick ran): it cannot end a solve that had not begun.
  if (static_cast<int32_t>(at - p.attempt.start_tick) < 0) return;
  StopStopwatch(p, at);
}

void StartAttempt(Program& p) {
  p.attempt.drew_case = false;
  HintAtAttemptStart(p);
  const Text countdown_text = p.tk.GetText(p.main.countdown_edit);
  const int32_t n = TextToInt(countdown_text);
  if (n > 0) {
    ShowAttemptState(p, AttemptState::kCountingDown);
    p.tk.SetText(p.main.result_label, "");
    // Shown as typed: "03" stays "03".
    p.tk.SetText(p.main.time_label, countdown_text);
    if (RevealNow(p)) {
      DrawCase(p);
      if (p.tk.Ending()) return;
    }
    p.attempt.remaining_seconds = n - 1;
    p.tk.SetTimerPeriod(p.main.countdown_timer, 1000);
    return;
  }
  ShowAttemptState(p, AttemptState::kTiming);
  p.tk.SetText(p.main.result_label, "");
  if (RevealNow(p)) {
    // The draw lets events run; a second click landing there would stop a
    // stopwatch that has not started yet.
    p.tk.SetEnabled(p.main.start, false);
    DrawCase(p);
    if (p.tk.Ending()) return;
    p.tk.SetEnabled(p.main.start, true);
    p.tk.SetFocus(p.main.start);  // disabling the button may have moved it
  }
  StartStopwatch(p);
}

}  // namespace

// Lets no events run between the boxes: nothing queued may slip in between
// the guard and the start it lets through.
bool ExclusionGuard(Program& p) {
  struct Rule {
    CaseSet set;
    const char* message;
  };
  static const Rule kRules[] = {
      {CaseSet::kOll, "不可以让所有的OLL都不出现哦，这样会程序出错的。"},
      {CaseSet::kPll, "不可以让所有的PLL都不出现哦，这样会程序出错的。"},
  };
  for (const Rule& rule : kRules) {
    const int count = CaseCount(rule.set);
    for (int n = 1; n <= count; ++n) {
      if (!p.tk.IsChecked(p.tiles[rule.set].checks[n])) break;
      if (n == count) {
        p.tk.MessageBox(Gbk(rule.message), MessageKind::kError,
                        Gbk("温馨提示"));
        return false;
      }
    }
  }
  return true;
}

void StartButtonClick(Program& p) {
  // Only a start is guarded: refusing a stop would leave the stopwatch
  // running on a solve that is over.
  if (p.attempt.state == AttemptState::kTiming) {
    StopPressed(p);
    return;
  }
  if (!ExclusionGuard(p)) return;
  StartAttempt(p);
}

void CountdownTick(Program& p) {
  // Byte for byte: a reveal text of "03" or " 2" never matches.
  if (IntToText(p.attempt.remaining_seconds) ==
      p.tk.GetText(p.main.reveal_edit)) {
    DrawCase(p);
    if (p.tk.Ending()) return;
  }
  if (p.attempt.remaining_seconds != 0) {
    p.tk.SetText(p.main.time_label, IntToText(p.attempt.remaining_seconds));
    --p.attempt.remaining_seconds;
    return;
  }
  p.tk.SetTimerPeriod(p.main.countdown_timer, 0);
  ShowAttemptState(p, AttemptState::kTiming);
  StartStopwatch(p);
}

void StopwatchTick(Program& p) {
  // Display only: the result is taken from the counter at the stop, so late
  // or missed ticks never change it.
  p.attempt.elapsed_ms = MsSinceStart(p);
  p.tk.SetText(p.main.time_label, TimeText(p.attempt.elapsed_ms));
}

CharResult SecondsCharFilter(int code) {
  return code == '-' ? CharResult::Drop() : CharResult::Pass();
}

void BindPracticeCycle(Program& p, WindowHandlers& h) {
  h.Bind(names::kStart, EventKind::kClick, [&p] { StartButtonClick(p); });
  h.Bind(names::kCountdownTimer, EventKind::kTimer, [&p] { CountdownTick(p); });
  h.Bind(names::kStopwatchTimer, EventKind::kTimer, [&p] { StopwatchTick(p); });
  h.BindChar(names::kCountdownEdit, SecondsCharFilter);
  h.BindChar(names::kRevealEdit, SecondsCharFilter);
}

}  // namespace velquist
