// The key handling of the Qt toolkit: auto-repeat kept from acting, the
// edit boxes' key and character events, text committed by an input method,
// and the first line of a paste.
#pragma once

#include <QEvent>
#include <QObject>
#include <functional>
#include <map>
#include <set>

#include "toolkit/toolkit.h"

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace velquist {

// The toolkit's key code of a Qt key event.
int KeyCode(const QKeyEvent* e);

// Keeps auto-repeated keys from pressing, clicking or toggling anything in
// any window: a held Space clicks once, a held shortcut acts once. Text boxes
// still get repeats (a held Backspace goes on deleting), and so do lists (a
// held arrow moves on). X sends a repeat as a release and a press with one
// timestamp, and Qt does not always mark the pair as a repeat; so a press of a
// key that is already down, or one stamped like that key's last release, is a
// repeat too.
class KeyRepeatFilter : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Longer than any keyboard's delay before its first repeat.
  static constexpr quint64 kMaxRepeatGapMs = 2000;

  static bool TakesRepeats(QObject* o);
  bool JudgeOnce(const QKeyEvent* k);
  bool IsRepeat(const QKeyEvent* k);

  std::map<quint32, quint64> down_;      // key -> time of its last press
  std::map<quint32, quint64> released_;  // key -> time of its last release
  const QKeyEvent* last_ = nullptr;
  QEvent::Type last_type_ = QEvent::None;
  quint64 last_time_ = 0;
  int last_key_ = 0;
  bool repeat_ = false;
  // The last press offered to the shortcuts, and what it was judged.
  bool offered_ = false;
  quint64 offered_time_ = 0;
  int offered_key_ = 0;
  bool offered_repeat_ = false;
};

// An edit box's key events: a key released that was pressed in the box goes
// to the key-up handler, a typed character to the character handler, which
// may drop or replace it. A box for digits takes only digits and '-'.
class EditKeyFilter : public QObject {
 public:
  using Dispatch = std::function<CharResult(EventKind, int)>;
  EditKeyFilter(QObject* parent, Dispatch dispatch, bool digits);
  bool eventFilter(QObject* o, QEvent* ev) override;

 private:
  Dispatch dispatch_;
  bool digits_;
  std::set<int> pressed_;
};

// Text committed by an input method goes through the same filter as typed
// characters: a Chinese input method must not slip letters into a box that
// takes digits. `filter` answers like a character handler.
void FilterCommittedText(QWidget* edit, std::function<CharResult(int)> filter);

// A single-line box takes only the first line of a text pasted or dropped
// into it, as a Windows edit box does; a line break would otherwise sit in
// the box unseen and travel on into files.
void KeepFirstLineOfPastes(QLineEdit* e);

}  // namespace velquist
