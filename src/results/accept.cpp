#include "results/accept.h"

#include "core/case_ref.h"
#include "program/attempt_look.h"
#include "results/score_book.h"
#include "results/undo.h"
#include "toolkit/input_time.h"

namespace velquist {

namespace {

void ReturnToIdle(Program& p) { ShowAttemptState(p, AttemptState::kIdle); }

void ShowComparison(Program& p, int32_t prev, int32_t result) {
  const ControlId label = p.main.result_label;
  if (result == prev) {
    p.tk.SetTextColour(label, colours::kBlack);
    p.tk.SetText(label, Gbk("您的成绩和您之前的最快成绩一样！"));
    return;
  }
  const bool faster = result < prev;
  // The best is shown truncated to hundredths, the gap exact to the
  // millisecond; the gap is taken in doubles so no int32 can overflow.
  const double gap = faster ? static_cast<double>(prev) - result
                            : static_cast<double>(result) - prev;
  p.tk.SetTextColour(label, faster ? colours::kRed : colours::kBlue);
  p.tk.SetText(label, Gbk("您的成绩比您之前的最快成绩") + CentiText(prev / 10) +
                          Gbk(faster ? "秒快了" : "秒慢了") + RealToText(gap) +
                          Gbk("毫秒！"));
}

}  // namespace

void AcceptResult(Program& p) {
  const CaseRef c = p.attempt.current_case;
  // A time is credited only to a case this attempt has shown; before the
  // first draw there is no case at all.
  const bool has_case =
      p.attempt.drew_case && c.number >= 1 && c.number <= CaseCount(c.set);
  if (has_case) {
    const int32_t result = p.attempt.pending_result;
    Text& record = p.score_book.Record(c.set, c.number);
    if (result != 0) {
      // Compared before appending, so a time never meets itself. The
      // record is read once: a long history costs one pass per accept.
      const RecordTotals before = ScanRecord(record);
      if (!record.empty()) ShowComparison(p, before.min, result);
      const RecordTotals after = AppendedTotals(before, record, result);
      if (!record.empty()) record += ',';
      record += IntToText(result);
      RememberAccept(p, c, result);
      ++p.unfiled_times;
      CountInRound(p.drill, c, +1);
      ShowTileSummary(p, c.set, c.number, SummaryOfTotals(after));
      ScoreBookChanged(p);
      if (p.time_accepted) p.time_accepted(c);
    } else {
      RefreshTile(p, c.set, c.number);
    }
  }
  p.tk.SetPicture(p.main.case_picture, Bytes());
  p.tk.SetText(p.main.time_label, "0.00");
  p.attempt.pending_result = 0;
  ReturnToIdle(p);
}

bool KeyTooSoonAfterStop(const Program& p) {
  if (p.tk.CurrentInput().device != InputDevice::kKeyboard) return false;
  return static_cast<int32_t>(InputTimeMs(p.tk) - p.attempt.stop_tick) <
         kKeyGuardAfterStopMs;
}

void AbandonResult(Program& p) {
  ReturnToIdle(p);
  p.tk.SetText(p.main.time_label, "0.00");
  p.tk.SetPicture(p.main.case_picture, Bytes());
}

}  // namespace velquist
