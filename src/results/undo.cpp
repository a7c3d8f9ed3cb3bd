#include "results/undo.h"

#include "results/score_book.h"
#include "ui/control_names.h"

namespace velquist {

namespace {

void ShowUndoAvailable(Program& p) {
  p.tk.SetEnabled(p.drill.menu.undo, !p.drill.accepts.empty());
}

}  // namespace

void RememberAccept(Program& p, const CaseRef& c, int32_t ms) {
  p.drill.accepts.push_back({c, ms});
  ShowUndoAvailable(p);
}

void ForgetAccepts(Program& p) {
  p.drill.accepts.clear();
  ShowUndoAvailable(p);
}

void UndoLastAccept(Program& p) {
  if (p.drill.accepts.empty()) return;
  const AcceptedTime last = p.drill.accepts.back();
  p.drill.accepts.pop_back();
  Text& record = p.score_book.Record(last.c.set, last.c.number);
  const Text entry = IntToText(last.ms);
  // Every change of the book other than an accept forgets the accepts, so
  // the record still ends with this entry; anything else is left alone.
  if (record == entry) {
    record.clear();
  } else if (record.size() > entry.size() &&
             record.compare(record.size() - entry.size() - 1, entry.size() + 1,
                            "," + entry) == 0) {
    record.resize(record.size() - entry.size() - 1);
  } else {
    ForgetAccepts(p);
    return;
  }
  RefreshTile(p, last.c.set, last.c.number);
  // The recovery copy follows, as after an accept.
  ScoreBookChanged(p);
  p.tk.SetTextColour(p.main.result_label, colours::kBlack);
  p.tk.SetText(p.main.result_label, Gbk("已撤销") + SetName(last.c.set) + " " +
                                        IntToText(last.c.number) +
                                        Gbk("的成绩") + TimeText(last.ms) +
                                        Gbk("秒"));
  ShowUndoAvailable(p);
}

void BindUndo(Program& p, WindowHandlers& h) {
  h.Bind(names::kMenuUndo, EventKind::kClick, [&p] { UndoLastAccept(p); });
}

}  // namespace velquist
