#include "training/practice_cycle.h"

#include "training/case_drawing.h"
#include "ui/control_names.h"

namespace velquist {

namespace {

const Text& CaptionReady() {
  static const Text t = Gbk("开始准备");
  return t;
}
const Text& CaptionCounting() {
  static const Text t = Gbk("即将开始");
  return t;
}
const Text& CaptionStop() {
  static const Text t = Gbk("停止计时");
  return t;
}

// Both seconds boxes are read afresh each time: the user may edit them
// while a countdown runs.
bool RevealNow(Program& p) {
  return TextToInt(p.tk.GetText(p.c.reveal_edit)) >=
         TextToInt(p.tk.GetText(p.c.countdown_edit));
}

// The case is always drawn before this, so the draw is never timed.
void StartStopwatch(Program& p) {
  p.start_tick = p.tk.UptimeMs();
  p.tk.SetTimerPeriod(p.c.stopwatch_timer, 10);
  p.tk.SetText(p.c.time_label, "0.00");
}

int32_t MsSinceStart(const Program& p) {
  // Unsigned difference: right across a wrap of the 32-bit counter.
  return static_cast<int32_t>(p.tk.UptimeMs() - p.start_tick);
}

void StopStopwatch(Program& p) {
  p.tk.SetTimerPeriod(p.c.stopwatch_timer, 0);
  p.elapsed_ms = MsSinceStart(p);
  p.tk.SetText(p.c.time_label, TimeText(p.elapsed_ms));
  p.pending_result = p.elapsed_ms;
  p.elapsed_ms = 0;
  p.tk.SetEnabled(p.c.start, false);
  // A time that was never shown with a case may only be abandoned: crediting
  // it to an earlier case would corrupt that case's record.
  p.tk.SetEnabled(p.c.accept, p.attempt_drew_case);
  p.tk.SetEnabled(p.c.abandon, true);
  p.tk.SetEnabled(p.c.radio_oll, true);
  p.tk.SetEnabled(p.c.radio_pll, true);
  p.tk.SetText(p.c.start, CaptionReady());
  p.tk.SetFocus(p.attempt_drew_case ? p.c.accept : p.c.abandon);
}

void StartAttempt(Program& p) {
  p.attempt_drew_case = false;
  const Text countdown_text = p.tk.GetText(p.c.countdown_edit);
  const int32_t n = TextToInt(countdown_text);
  if (n > 0) {
    p.tk.SetText(p.c.start, CaptionCounting());
    p.tk.SetText(p.c.result_label, "");
    p.tk.SetEnabled(p.c.start, false);
    p.tk.SetEnabled(p.c.radio_oll, false);
    p.tk.SetEnabled(p.c.radio_pll, false);
    // Shown as typed: "03" stays "03".
    p.tk.SetText(p.c.time_label, countdown_text);
    if (RevealNow(p)) {
      DrawCase(p);
      if (p.tk.Ending()) return;
    }
    p.remaining_seconds = n - 1;
    p.tk.SetTimerPeriod(p.c.countdown_timer, 1000);
    return;
  }
  p.tk.SetText(p.c.start, CaptionStop());
  p.tk.SetText(p.c.result_label, "");
  p.tk.SetEnabled(p.c.radio_oll, false);
  p.tk.SetEnabled(p.c.radio_pll, false);
  if (RevealNow(p)) {
    // The draw lets events run; a second click landing there would stop a
    // stopwatch that has not started yet.
    p.tk.SetEnabled(p.c.start, false);
    DrawCase(p);
    if (p.tk.Ending()) return;
    p.tk.SetEnabled(p.c.start, true);
  }
  p.tk.SetFocus(p.c.start);
  StartStopwatch(p);
}

}  // namespace

// Lets no events run between the boxes: the stop click passes here before
// it reads the clock, and a user's time must not grow by whatever else is
// waiting in the queue.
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
        p.tk.MessageBox(Gbk(rule.message), MessageKind::kError, Gbk("温馨提示"));
        return false;
      }
    }
  }
  return true;
}

void StartButtonClick(Program& p) {
  if (!ExclusionGuard(p)) return;
  if (p.tk.GetText(p.c.start) != CaptionReady()) {
    StopStopwatch(p);
    return;
  }
  StartAttempt(p);
}

void CountdownTick(Program& p) {
  // Byte for byte: a reveal text of "03" or " 2" never matches.
  if (IntToText(p.remaining_seconds) == p.tk.GetText(p.c.reveal_edit)) {
    DrawCase(p);
    if (p.tk.Ending()) return;
  }
  if (p.remaining_seconds != 0) {
    p.tk.SetText(p.c.time_label, IntToText(p.remaining_seconds));
    --p.remaining_seconds;
    return;
  }
  p.tk.SetTimerPeriod(p.c.countdown_timer, 0);
  p.tk.SetEnabled(p.c.start, true);
  p.tk.SetText(p.c.start, CaptionStop());
  p.tk.SetFocus(p.c.start);
  StartStopwatch(p);
}

void StopwatchTick(Program& p) {
  // Display only: the result is taken from the counter at the stop, so late
  // or missed ticks never change it.
  p.elapsed_ms = MsSinceStart(p);
  p.tk.SetText(p.c.time_label, TimeText(p.elapsed_ms));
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
