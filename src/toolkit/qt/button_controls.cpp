// Push buttons, check boxes and radio buttons: controls that are clicked.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>

#include "toolkit/qt/controls.h"
#include "toolkit/qt/push_button.h"
#include "toolkit/qt/qt_colours.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/wrap_check_box.h"

namespace velquist {

namespace {

// Passes text and checked state straight to a Qt button; push buttons, plain check boxes and radio
// buttons all use it.
class ButtonAccess : public ControlAccess {
 public:
  explicit ButtonAccess(QAbstractButton* b) : b_(b) {}
  Text GetText() const override { return FromQString(b_->text()); }
  void SetText(const Text& t) override { b_->setText(ToQString(t)); }
  bool IsChecked() const override { return b_->isChecked(); }
  void SetChecked(bool on) override { b_->setChecked(on); }

 private:
  QAbstractButton* b_;
};

// A wrapping check box is a box with a separate label, so text goes to the label and the checked
// state goes to the box.
class WrapCheckBoxAccess : public ControlAccess {
 public:
  explicit WrapCheckBoxAccess(WrapCheckBox* c) : c_(c) {}
  Text GetText() const override { return FromQString(c_->label->text()); }
  void SetText(const Text& t) override { c_->label->setText(ToQString(t)); }
  bool IsChecked() const override { return c_->box->isChecked(); }
  void SetChecked(bool on) override { c_->box->setChecked(on); }

 private:
  WrapCheckBox* c_;
};

// The 78 tiles share one caption: it is measured once.
int CaptionWidth(const QString& caption) {
  // The last caption, font and width are kept between calls; a width of -1 means nothing has been
  // measured yet.
  static QString measured;
  static QFont font;
  static int width = -1;
  const QFont now = QApplication::font();
  // A new caption or a changed application font forces a fresh measurement; a repeated caption
  // costs only the comparisons.
  if (width < 0 || caption != measured || now != font) {
    measured = caption;
    font = now;
    width = QFontMetrics(now).horizontalAdvance(caption);
  }
  return width;
}

// A click on the box: its handler, with no input of its own.
auto ClickHandler(const ControlContext& c) {
  // The init-capture copies dispatch into the handler, so it does not refer to the context after
  // the build call returns; the 0 and the empty event carry no input.
  return [dispatch = c.dispatch] { dispatch(EventKind::kClick, 0, {}); };
}

}  // namespace

BuiltControl MakeButton(const ControlContext& c) {
  auto* b =
      new PushButton(ToQString(c.def.caption), c.parent, c.def.acts_on_press);
  // In a dialog, an auto-default button becomes the default when it gets focus and would then take
  // Enter presses.
  b->setAutoDefault(false);
  // on_click receives the press's InputEvent, which is passed on to dispatch unchanged.
  b->on_click = [dispatch = c.dispatch](const InputEvent& in) {
    dispatch(EventKind::kClick, 0, in);
  };
  // Qt's clicked signal goes through the button's own Clicked instead of calling dispatch
  // directly.
  QObject::connect(b, &QPushButton::clicked, [b] { b->Clicked(); });
  return {b, nullptr, nullptr, std::make_unique<ButtonAccess>(b)};
}

BuiltControl MakeCheckBox(const ControlContext& c) {
  const ControlDef& d = c.def;
  const QString caption = ToQString(d.caption);
  // A caption wider than its box wraps instead of being cut off: the
  // layout was designed for a narrower dialog font than ours.
  const bool wrap = d.word_wrap || CaptionWidth(caption) + 20 > d.width;
  if (wrap) {
    auto* box = new WrapCheckBox(c.parent, d.width, d.height);
    box->label->setText(caption);
    box->box->setChecked(d.checked);
    SetColours(box, d.text_colour, d.background);
    // In the wrapping form, clicks come from the inner box, not from the label or the surrounding
    // widget.
    QObject::connect(box->box, &QCheckBox::clicked, ClickHandler(c));
    return {box, nullptr, nullptr, std::make_unique<WrapCheckBoxAccess>(box)};
  }
  auto* box = new QCheckBox(caption, c.parent);
  box->setChecked(d.checked);
  SetColours(box, d.text_colour, d.background);
  QObject::connect(box, &QCheckBox::clicked, ClickHandler(c));
  // A plain QCheckBox is a QAbstractButton, so it shares the access object used by push buttons.
  return {box, nullptr, nullptr, std::make_unique<ButtonAccess>(box)};
}

BuiltControl MakeRadio(const ControlContext& c) {
  auto* r = new QRadioButton(ToQString(c.def.caption), c.parent);
  r->setChecked(c.def.checked);
  SetColours(r, c.def.text_colour, c.def.background);
  QObject::connect(r, &QRadioButton::clicked, ClickHandler(c));
  return {r, nullptr, nullptr, std::make_unique<ButtonAccess>(r)};
}

}  // namespace velquist
