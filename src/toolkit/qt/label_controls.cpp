// Labels, links and group boxes: controls that show a caption.
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>

#include "toolkit/qt/big_text_label.h"
#include "toolkit/qt/controls.h"
#include "toolkit/qt/link_label.h"
#include "toolkit/qt/qt_colours.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/tight_label.h"

namespace velquist {

namespace {

class LabelAccess : public ControlAccess {
 public:
  explicit LabelAccess(QLabel* l) : l_(l) {}
  Text GetText() const override { return FromQString(l_->text()); }
  void SetText(const Text& t) override { l_->setText(ToQString(t)); }

 private:
  QLabel* l_;
};

class BigTextAccess : public ControlAccess {
 public:
  explicit BigTextAccess(BigTextLabel* l) : l_(l) {}
  Text GetText() const override { return FromQString(l_->Text()); }
  void SetText(const Text& t) override { l_->SetText(ToQString(t)); }

 private:
  BigTextLabel* l_;
};

class GroupBoxAccess : public ControlAccess {
 public:
  explicit GroupBoxAccess(QGroupBox* g) : g_(g) {}
  Text GetText() const override { return FromQString(g_->title()); }
  void SetText(const Text& t) override { g_->setTitle(ToQString(t)); }

 private:
  QGroupBox* g_;
};

// The frame is painted here rather than by a style sheet, which would
// bring Qt's style-sheet machinery into every start. The layout puts the
// first button 16 pixels down, which is where the caption ends in our
// font: the frame's top line goes through the caption's middle, as on the
// system the layout was drawn for, and leaves the button clear of it.
class PlainGroupBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int half = metrics.height() / 2;
    painter.setPen(QColor(0xc4, 0xc4, 0xc4));
    painter.drawRoundedRect(
        QRectF(0.5, half + 0.5, width() - 1.0, height() - half - 1.0), 2, 2);
    const QString caption = title();
    if (caption.isEmpty()) return;
    const int caption_width = metrics.horizontalAdvance(caption);
    painter.fillRect(6, 0, caption_width + 4, metrics.height(),
                     palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(8, metrics.ascent(), caption);
  }
};

}  // namespace

BuiltControl MakeLabel(const ControlContext& c) {
  const ControlDef& d = c.def;
  const QString caption = ToQString(d.caption);
  if (d.font.pixel_height >= 48) {
    // Large digits, always centred on one line.
    auto* big = new BigTextLabel(caption, c.parent, d.font.outlined);
    SetColours(big, d.text_colour, d.background);
    return {big, nullptr, nullptr, std::make_unique<BigTextAccess>(big)};
  }
  QLabel* l = d.word_wrap ? new TightLabel(caption, c.parent)
                          : new QLabel(caption, c.parent);
  Qt::Alignment a = d.align == HAlign::kCenter  ? Qt::AlignHCenter
                    : d.align == HAlign::kRight ? Qt::AlignRight
                                                : Qt::AlignLeft;
  a |= (d.v_center && !d.word_wrap) ? Qt::AlignVCenter : Qt::AlignTop;
  l->setAlignment(a);
  l->setWordWrap(d.word_wrap);
  l->setTextFormat(Qt::PlainText);
  SetColours(l, d.text_colour, d.background);
  return {l, nullptr, nullptr, std::make_unique<LabelAccess>(l)};
}

BuiltControl MakeLink(const ControlContext& c) {
  auto* l = new LinkLabel(c.parent, c.def.target);
  l->setText(ToQString(c.def.caption));
  l->setAlignment(Qt::AlignCenter);
  return {l, nullptr, nullptr, std::make_unique<LabelAccess>(l)};
}

BuiltControl MakeGroupBox(const ControlContext& c) {
  auto* g = new PlainGroupBox(ToQString(c.def.caption), c.parent);
  SetColours(g, c.def.text_colour, c.def.background);
  return {g, nullptr, nullptr, std::make_unique<GroupBoxAccess>(g)};
}

}  // namespace velquist
