// Edit boxes, single- and multi-line.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVariant>

#include "toolkit/qt/controls.h"
#include "toolkit/qt/framed_text_edit.h"
#include "toolkit/qt/key_filters.h"
#include "toolkit/qt/qt_colours.h"
#include "toolkit/qt/qt_text.h"

namespace velquist {

namespace {

// The most bytes of its text that a read-only multi-line box lays out.
constexpr size_t kReadOnlyShownMax = 4096;
// Where such a box keeps its whole text.
constexpr char kFullTextProperty[] = "velquistFullText";

class LineEditAccess : public ControlAccess {
 public:
  explicit LineEditAccess(QLineEdit* e) : e_(e) {}
  Text GetText() const override { return FromQString(e_->text()); }
  void SetText(const Text& t) override { e_->setText(ToQString(t)); }

 private:
  QLineEdit* e_;
};

// Line breaks are "\r\n" in the program's texts and "\n" in the box.
class TextEditAccess : public ControlAccess {
 public:
  explicit TextEditAccess(QPlainTextEdit* e) : e_(e) {}
  Text GetText() const override {
    const QVariant full = e_->property(kFullTextProperty);
    if (full.isValid()) {
      const QByteArray bytes = full.toByteArray();
      return Text(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    QString t = e_->toPlainText();
    t.replace("\n", "\r\n");
    return FromQString(t);
  }
  void SetText(const Text& text) override {
    if (e_->isReadOnly() && text.size() > kReadOnlyShownMax) {
      // Laying out a line without spaces takes time that grows with the
      // square of its length; no one reads past the first few thousand
      // characters of a hint, so only those are shown, and the text itself
      // is kept whole.
      QString shown = ToQString(text.substr(0, kReadOnlyShownMax));
      if (shown.endsWith(QChar::ReplacementCharacter))
        shown.chop(1);  // cut pair
      shown.replace("\r\n", "\n");
      e_->setPlainText(shown);
      e_->setProperty(
          kFullTextProperty,
          QByteArray(text.data(), static_cast<qsizetype>(text.size())));
      return;
    }
    QString plain = ToQString(text);
    e_->setProperty(kFullTextProperty, QVariant());
    plain.replace("\r\n", "\n");
    e_->setPlainText(plain);
  }

 private:
  QPlainTextEdit* e_;
};

bool IsDigitOrMinus(int code) {
  return (code >= '0' && code <= '9') || code == '-';
}

}  // namespace

BuiltControl MakeEdit(const ControlContext& c) {
  const ControlDef& d = c.def;
  const QString caption = ToQString(d.caption);
  BuiltControl built;
  if (d.multi_line) {
    auto* e = new FramedTextEdit(caption, c.parent);
    e->setReadOnly(d.read_only);
    e->setLineWrapMode(d.word_wrap ? QPlainTextEdit::WidgetWidth
                                   : QPlainTextEdit::NoWrap);
    e->setVerticalScrollBarPolicy(d.v_scroll_bar ? Qt::ScrollBarAlwaysOn
                                                 : Qt::ScrollBarAlwaysOff);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->document()->setDocumentMargin(2);
    built.widget = e;
    built.access = std::make_unique<TextEditAccess>(e);
  } else {
    auto* e = new QLineEdit(caption, c.parent);
    e->setReadOnly(d.read_only);
    e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    e->setTextMargins(0, 0, 0, 0);
    if (d.max_length > 0) e->setMaxLength(d.max_length);
    built.widget = e;
    built.access = std::make_unique<LineEditAccess>(e);
  }
  QWidget* w = built.widget;
  auto dispatch = c.dispatch;
  w->installEventFilter(new EditKeyFilter(
      w,
      [dispatch](EventKind kind, int arg) { return dispatch(kind, arg, {}); },
      d.digits_only));
  FilterCommittedText(w, [dispatch, digits = d.digits_only](int code) {
    if (digits && !IsDigitOrMinus(code)) return CharResult::Drop();
    return dispatch(EventKind::kChar, code, {});
  });
  if (auto* line = qobject_cast<QLineEdit*>(w)) KeepFirstLineOfPastes(line);
  SetColours(w, d.text_colour, std::nullopt);
  return built;
}

}  // namespace velquist
