#include "results/undo.h"

#include <string_view>

#include "core/case_names.h"
#include "results/score_book.h"
#include "ui/control_names.h"

namespace velquist {

namespace {

void ShowUndoAvailable(Program& p) {
  p.tk.SetEnabled(p.drill.menu.undo, !p.drill.accepts.empty());
}

void Say(Program& p, const char* what, const AcceptedTime& t,
         const Text& place) {
  p.tk.SetTextColour(p.main.result_label, colours::kBlack);
  p.tk.SetText(p.main.result_label, Gbk(what) + CaseTitle(t.c.set, t.c.number) +
                                        Gbk("的") + place + Gbk("成绩") +
                                        TimeText(t.ms) + Gbk("秒"));
}

Text PlaceText(int64_t attempt) {
  return Gbk("第") + IntToText(static_cast<int32_t>(attempt)) + Gbk("次");
}

// The bytes of entry `index` of a record, cut as every reader of the book
// cuts it. False when there is no such entry.
bool FindPiece(const Text& record, int64_t index, size_t& start, size_t& end) {
  int64_t piece = 0;
  bool found = false;
  ForEachPiece(record, [&](size_t s, size_t e) {
    if (piece++ != index) return;
    start = s;
    end = e;
    found = true;
  });
  return found;
}

// The record as it was before the deletion `t`; false when it has changed
// since in a way that leaves no place to put the entry back.
bool RestoreDeleted(Text& record, const AcceptedTime& t) {
  if (t.at > record.size()) return false;
  record.insert(t.at, t.removed);
  return true;
}

// The record without the time the accept `t` appended.
bool RemoveAppended(Text& record, const AcceptedTime& t) {
  const Text entry = IntToText(t.ms);
  // Every change of the book other than an accept or a deletion forgets
  // the history, so the record still ends with this entry; anything else
  // is left alone.
  if (record == entry) {
    record.clear();
  } else if (record.size() > entry.size() &&
             record.compare(record.size() - entry.size() - 1, entry.size() + 1,
                            "," + entry) == 0) {
    record.resize(record.size() - entry.size() - 1);
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool DeleteTime(Program& p, const CaseRef& c, int64_t index) {
  if (c.number < 1 || c.number > CaseCount(c.set) || index < 0) return false;
  Text& record = p.score_book.Record(c.set, c.number);
  size_t start = 0, end = 0;
  if (!FindPiece(record, index, start, end)) return false;
  AcceptedTime t;
  t.c = c;
  t.ms = EntryValue(std::string_view(record).substr(start, end - start));
  t.deleted = true;
  t.attempt = index + 1;
  // The entry goes with the comma after it, or before it when it is last.
  if (end < record.size()) {
    ++end;
  } else if (start > 0) {
    --start;
  }
  t.at = start;
  t.removed = record.substr(start, end - start);
  record.erase(start, end - start);
  p.drill.accepts.push_back(t);
  ++p.unfiled_times;
  RefreshTile(p, c.set, c.number);
  ScoreBookChanged(p);
  Say(p, "已删除", t, PlaceText(t.attempt));
  ShowUndoAvailable(p);
  return true;
}

void RememberAccept(Program& p, const CaseRef& c, int32_t ms) {
  AcceptedTime t;
  t.c = c;
  t.ms = ms;
  p.drill.accepts.push_back(t);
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
  if (!(last.deleted ? RestoreDeleted(record, last)
                     : RemoveAppended(record, last))) {
    ForgetAccepts(p);
    return;
  }
  if (!last.deleted) CountInRound(p.drill, last.c, -1);
  RefreshTile(p, last.c.set, last.c.number);
  if (p.unfiled_times > 0) --p.unfiled_times;
  // The recovery copy follows, as after an accept.
  ScoreBookChanged(p);
  if (last.deleted)
    Say(p, "已恢复", last, PlaceText(last.attempt));
  else
    Say(p, "已撤销", last, Text());
  ShowUndoAvailable(p);
}

void BindUndo(Program& p, WindowHandlers& h) {
  h.Bind(names::kMenuUndo, EventKind::kClick, [&p] { UndoLastAccept(p); });
}

}  // namespace velquist
