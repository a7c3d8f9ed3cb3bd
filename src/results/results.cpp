#include "results/results.h"

#include "program/attempt_look.h"
#include "results/accept.h"
#include "results/score_book.h"
#include "results/statistics_window.h"
#include "results/undo.h"
#include "ui/control_names.h"

namespace velquist {

void ResetScores(Program& p) {
  if (p.tk.MessageBox(Gbk("请问您真的要重置成绩吗？"), MessageKind::kQuestion,
                      Gbk("请确认")) != Answer::kYes)
    return;
  for (Text& record : p.score_book) Text().swap(record);  // frees the text
  ForgetAccepts(p);
  p.unfiled_times = 0;  // nothing is left to lose
  RefreshAllTiles(p);
  ScoreBookChanged(p);
}

void BindResults(Program& p, WindowHandlers& h) {
  h.Bind(names::kAccept, EventKind::kClick, [&p] {
    if (!KeyTooSoonAfterStop(p)) AcceptResult(p);
  });
  h.Bind(names::kAbandon, EventKind::kClick, [&p] {
    if (!KeyTooSoonAfterStop(p)) AbandonResult(p);
  });
  // Closed or answered (Esc too), the keyboard goes back to the practice,
  // not to the button that opened them.
  h.Bind(names::kReport, EventKind::kClick, [&p] {
    OpenStatisticsWindow(p);
    FocusPractice(p);
  });
  h.Bind(names::kReset, EventKind::kClick, [&p] {
    ResetScores(p);
    FocusPractice(p);
  });
  BindUndo(p, h);
}

}  // namespace velquist
