#include "toolkit/qt/tight_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace velquist {

namespace {

// Lays out one paragraph at the given width; calls `line` for each line.
template <typename F>
void EachLine(const QString& paragraph, const QFont& font, qreal width,
              F line) {
  QTextLayout layout(paragraph, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine())
    l.setLineWidth(width);
  layout.endLayout();
  for (int i = 0; i < layout.lineCount(); ++i) line(layout.lineAt(i));
}

QStringList Paragraphs(const QString& text) {
  QString t = text;
  t.remove(QLatin1Char('\r'));
  return t.split(QLatin1Char('\n'));
}

}  // namespace

int TightLabel::LineCount(int width) const {
  int n = 0;
  for (const QString& p : Paragraphs(text()))
    EachLine(p, font(), width, [&](QTextLine) { ++n; });
  return n;
}

int TightLabel::TightSpacing() const {
  // An ideograph fills its em square; a pixel or two between lines keeps
  // them readable.
  const QFontInfo info(font());
  return info.pixelSize() + std::max(1, info.pixelSize() / 6);
}

int TightLabel::heightForWidth(int width) const {
  const int natural = QLabel::heightForWidth(width);
  if (!wordWrap() || natural <= height()) return natural;
  return std::min(natural, LineCount(width) * TightSpacing());
}

void TightLabel::paintEvent(QPaintEvent* e) {
  if (!wordWrap() || QLabel::heightForWidth(width()) <= height()) {
    QLabel::paintEvent(e);
    return;
  }
  // Each line in an equal share of the height, its em square centred in it.
  const int lines = std::max(1, LineCount(width()));
  const qreal spacing =
      std::max<qreal>(TightSpacing(), qreal(height()) / lines);
  const QFontMetricsF fm(font());
  const qreal em = QFontInfo(font()).pixelSize();
  // Ideographic faces put the em square's top about 0.88 em above the
  // baseline.
  const qreal baseline_in_slot = (spacing - em) / 2 + 0.88 * em;
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  qreal top = 0;
  for (const QString& p : Paragraphs(text()))
    EachLine(p, font(), width(), [&](QTextLine line) {
      qreal x = 0;
      if (alignment() & Qt::AlignHCenter)
        x = (width() - line.naturalTextWidth()) / 2;
      else if (alignment() & Qt::AlignRight)
        x = width() - line.naturalTextWidth();
      const qreal y = std::round(top + baseline_in_slot) - line.ascent();
      line.draw(&painter, QPointF(x, y - line.y()));
      top += spacing;
    });
}

}  // namespace velquist
