#include "toolkit/qt/key_filters.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

namespace velquist {

int KeyCode(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return static_cast<int>(Key::kEnter);
    case Qt::Key_Escape:
      return static_cast<int>(Key::kEscape);
    case Qt::Key_Backspace:
      return static_cast<int>(Key::kBackspace);
    case Qt::Key_Tab:
      return static_cast<int>(Key::kTab);
    default:
      return e->key() & 0xFFFF;
  }
}

bool KeyRepeatFilter::eventFilter(QObject* o, QEvent* e) {
  // A key's release may never reach a widget: it goes to another program,
  // or to a menu or window that closed on the press (a menu key that opens
  // a dialog). Forget what is down whenever the active window changes, or
  // the next press of that key would pass for a repeat and be dropped.
  if (e->type() == QEvent::ApplicationDeactivate ||
      e->type() == QEvent::WindowActivate ||
      e->type() == QEvent::WindowDeactivate) {
    down_.clear();
    return false;
  }
  const bool shortcut = e->type() == QEvent::ShortcutOverride;
  if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease &&
      !shortcut)
    return false;
  if (!o->isWidgetType()) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  // An event ignored by a widget goes on to its parents; judge it once.
  if (k != last_ || k->type() != last_type_ || k->timestamp() != last_time_ ||
      k->key() != last_key_) {
    last_ = k;
    last_type_ = k->type();
    last_time_ = k->timestamp();
    last_key_ = k->key();
    repeat_ = JudgeOnce(k);
  }
  // A held shortcut (Ctrl+Z, a menu's key) acts once: a repeat is claimed
  // for the widget with the keyboard, so no shortcut fires on it, and the
  // key press that follows is dropped below like any repeat.
  if (shortcut) {
    if (repeat_) k->accept();
    return repeat_;
  }
  return repeat_ && !TakesRepeats(o);
}

bool KeyRepeatFilter::JudgeOnce(const QKeyEvent* k) {
  // Qt offers a press to the shortcuts first and then, unless one fired,
  // delivers it as a key press with the same stamp: one press, one verdict.
  if (k->type() == QEvent::KeyPress && offered_ &&
      k->timestamp() == offered_time_ && k->key() == offered_key_) {
    offered_ = false;
    return offered_repeat_;
  }
  const bool repeat = IsRepeat(k);
  offered_ = k->type() == QEvent::ShortcutOverride;
  offered_time_ = k->timestamp();
  offered_key_ = k->key();
  offered_repeat_ = repeat;
  return repeat;
}

bool KeyRepeatFilter::TakesRepeats(QObject* o) {
  if (auto* e = qobject_cast<QLineEdit*>(o)) return !e->isReadOnly();
  if (auto* e = qobject_cast<QPlainTextEdit*>(o)) return !e->isReadOnly();
  // Lists, and the completion popup of a file name box, which passes
  // the keys on to its box.
  return qobject_cast<QAbstractItemView*>(o) != nullptr;
}

bool KeyRepeatFilter::IsRepeat(const QKeyEvent* k) {
  const quint32 key = k->nativeScanCode() ? k->nativeScanCode()
                                          : static_cast<quint32>(k->key());
  const quint64 t = k->timestamp();
  if (k->type() == QEvent::KeyRelease) {
    if (k->isAutoRepeat()) return true;
    down_.erase(key);
    released_[key] = t;
    return false;
  }
  auto d = down_.find(key);
  const bool held =
      d != down_.end() && (t == 0 || t - d->second < kMaxRepeatGapMs);
  auto r = released_.find(key);
  const bool paired = t != 0 && r != released_.end() && r->second == t;
  down_[key] = t;
  return k->isAutoRepeat() || held || paired;
}

EditKeyFilter::EditKeyFilter(QObject* parent, Dispatch dispatch, bool digits)
    : QObject(parent), dispatch_(std::move(dispatch)), digits_(digits) {}

bool EditKeyFilter::eventFilter(QObject* o, QEvent* ev) {
  if (ev->type() == QEvent::FocusOut) pressed_.clear();
  if (ev->type() == QEvent::KeyRelease) {
    // Only a key pressed here counts, once: the Enter that closed a
    // message box is released here too and must not act again.
    auto* k = static_cast<QKeyEvent*>(ev);
    if (k->isAutoRepeat() || pressed_.erase(k->key()) == 0) return false;
    dispatch_(EventKind::kKeyUp, KeyCode(k));
    return false;
  }
  if (ev->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(ev);
  pressed_.insert(k->key());
  const QString t = k->text();
  if (t.size() != 1) return false;
  int code = t.at(0).unicode();
  if (code < 32 && code != 8) return false;  // editing keys
  if (code == 8) return false;
  if (digits_ && !(code >= '0' && code <= '9') && code != '-') return true;
  const CharResult r = dispatch_(EventKind::kChar, code);
  if (r.action == CharResult::Action::kDrop) return true;
  if (r.action == CharResult::Action::kReplace && r.code != code) {
    if (auto* e = qobject_cast<QLineEdit*>(o))
      e->insert(QString(QChar(r.code)));
    return true;
  }
  return false;
}

namespace {

class CommitFilter : public QObject {
 public:
  CommitFilter(QObject* parent, std::function<CharResult(int)> filter)
      : QObject(parent), filter_(std::move(filter)) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::InputMethod || resending_) return false;
    auto* im = static_cast<QInputMethodEvent*>(e);
    const QString commit = im->commitString();
    QString kept;
    for (QChar ch : commit) {
      const CharResult r = filter_(ch.unicode());
      if (r.action == CharResult::Action::kPass) kept += ch;
      if (r.action == CharResult::Action::kReplace) kept += QChar(r.code);
    }
    if (kept == commit) return false;
    QInputMethodEvent again(im->preeditString(), im->attributes());
    again.setCommitString(kept, im->replacementStart(),
                          im->replacementLength());
    resending_ = true;
    QCoreApplication::sendEvent(o, &again);
    resending_ = false;
    return true;
  }

 private:
  std::function<CharResult(int)> filter_;
  bool resending_ = false;
};

qsizetype LineBreakAt(const QString& t) {
  for (qsizetype i = 0; i < t.size(); ++i)
    if (t[i] == '\r' || t[i] == '\n') return i;
  return -1;
}

}  // namespace

void FilterCommittedText(QWidget* edit, std::function<CharResult(int)> filter) {
  edit->installEventFilter(new CommitFilter(edit, std::move(filter)));
}

void KeepFirstLineOfPastes(QLineEdit* e) {
  auto before = std::make_shared<QString>(e->text());
  QObject::connect(e, &QLineEdit::textChanged, e, [before](const QString& t) {
    if (LineBreakAt(t) < 0) *before = t;
  });
  QObject::connect(e, &QLineEdit::textEdited, e, [before, e](const QString& t) {
    if (LineBreakAt(t) < 0) return;
    // What was put in lies between the unchanged head and tail of the text.
    const QString& old = *before;
    qsizetype head = 0;
    while (head < old.size() && head < t.size() && old[head] == t[head]) ++head;
    qsizetype tail = 0;
    while (tail < old.size() - head && tail < t.size() - head &&
           old[old.size() - 1 - tail] == t[t.size() - 1 - tail])
      ++tail;
    QString put = t.mid(head, t.size() - head - tail);
    const qsizetype cut = LineBreakAt(put);
    if (cut < 0) {  // the box held a break already (set by the program)
      e->setText(t.left(LineBreakAt(t)));
      return;
    }
    put.truncate(cut);
    e->setText(t.left(head) + put + t.right(tail));
    e->setCursorPosition(static_cast<int>(head + put.size()));
  });
}

}  // namespace velquist
