/*
 * Paints one centred line of text character by character. Time characters come from pixmaps cached
 * in glyphs_ at the device pixel ratio, and other characters are drawn as outlined paths on every
 * paint. Left and Width lay out the same advances that paintEvent walks, so SetText can use
 * Changed to repaint only the columns whose characters differ. A palette or font change drops the
 * cache, so the glyphs are redrawn in the new colour and size.
 */
#include "toolkit/qt/big_text_label.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace velquist {

BigTextLabel::BigTextLabel(const QString& text, QWidget* parent, bool outlined)
    : QWidget(parent), text_(text), outlined_(outlined) {
  // It paints every pixel itself, so nothing behind it needs repainting.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BigTextLabel::SetText(const QString& t) {
  if (t == text_) return;
  // The dirty region is worked out before text_ is replaced, because it compares the old layout
  // with the new one.
  const QRegion dirty = Changed(text_, t);
  text_ = t;
  update(dirty);
}

void BigTextLabel::changeEvent(QEvent* e) {
  // Cached pixmaps hold the window-text colour and the font size they were drawn with, so either
  // change makes every one of them stale.
  if (e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange)
    glyphs_.clear();
  QWidget::changeEvent(e);
}

void BigTextLabel::paintEvent(QPaintEvent* e) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  // x starts where the whole text is centred, and each character then moves it on by the same
  // Width that Left summed.
  int x = Left(text_);
  painter.setClipRegion(e->region());
  const QRect clip = e->region().boundingRect();
  const qreal top = GlyphTop();
  for (QChar ch : text_) {
    const int w = Width(ch);
    // A text far wider than the label draws only what can be seen.
    if (x > clip.right()) break;
    // A character is drawn when any of its columns reaches the clip; the >= keeps one that ends
    // exactly at the clip's left edge.
    if (x + w >= clip.left()) {
      if (IsTimeChar(ch)) {
        const QPixmap& pm = Glyph(ch);
        painter.drawPixmap(QPointF(x, top), pm);
      } else {
        painter.save();
        painter.translate(x, top);
        DrawChar(painter, ch);
        painter.restore();
      }
    }
    x += w;
  }
}

bool BigTextLabel::IsTimeChar(QChar ch) {
  return QStringView(u"0123456789.-: ").contains(ch);
}

qreal BigTextLabel::Outline() const {
  // The outline is a 48th of the pixel size and never thinner than 1: a 96-pixel font gets 2, a
  // 30-pixel one gets 1.
  return std::max<qreal>(1.0, font().pixelSize() / 48.0);
}

QSizeF BigTextLabel::GlyphSize(QChar ch) const {
  const QFontMetricsF fm(font());
  // The outline adds its thickness on both sides, so the cell is the advance plus two outlines
  // wide and the line height plus two tall.
  return QSizeF(fm.horizontalAdvance(ch) + 2 * Outline(),
                fm.height() + 2 * Outline());
}

void BigTextLabel::DrawChar(QPainter& p, QChar ch) {
  const QFontMetricsF fm(font());
  const qreal outline = Outline();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  // The text starts one outline in, with its baseline at the ascent, so the stroke stays inside
  // the cell GlyphSize gives.
  path.addText(outline, outline + fm.ascent(), font(), QString(ch));
  const QColor colour = palette().color(QPalette::WindowText);
  if (outlined_)
    p.setPen(QPen(colour.darker(250), outline, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
  else
    p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path);
}

int BigTextLabel::Width(QChar ch) {
  // A cached glyph's width is its pixmap's device pixels divided by the ratio it was drawn at, so
  // the layout matches the pixmap exactly.
  if (IsTimeChar(ch)) return Glyph(ch).width() / dpr_;
  const qreal dpr = devicePixelRatioF();
  // Other characters are rounded to whole device pixels the same way: at ratio 1.5 a width of 20.3
  // gives qRound(30.45) = 30, and 30 / 1.5 = 20.
  return static_cast<int>(qRound(GlyphSize(ch).width() * dpr) / dpr);
}

qreal BigTextLabel::GlyphTop() const {
  const QFontMetricsF fm(font());
  const QRectF ink = fm.tightBoundingRect(QStringLiteral("0123456789"));
  // The ink box's top is measured from the baseline and is negative, so this puts the middle of
  // the digits' ink at the middle of the label.
  const qreal baseline = (height() - ink.height()) / 2 - ink.top();
  const qreal dpr = devicePixelRatioF();
  // Whole device pixels keep the cached glyphs sharp.
  return std::round((baseline - fm.ascent() - Outline()) * dpr) / dpr;
}

int BigTextLabel::Left(const QString& t) {
  int width = 0;
  for (QChar ch : t) width += Width(ch);
  // Integer division; the result is negative when the text is wider than the label, so it
  // overflows equally on both sides.
  return (this->width() - width) / 2;
}

QRegion BigTextLabel::Changed(const QString& before, const QString& after) {
  int x = Left(before);
  // A different length or a different start moves every character, so the whole label repaints.
  if (before.size() != after.size() || x != Left(after)) return rect();
  QRegion dirty;
  for (qsizetype i = 0; i < after.size(); ++i) {
    const int w = Width(after[i]);
    // One character changing width shifts everything after it, so this also repaints the whole
    // label.
    if (w != Width(before[i])) return rect();
    // Only changed characters add full-height columns: going from 12.34 to 12.35 dirties just the
    // last digit.
    if (after[i] != before[i]) dirty += QRect(x, 0, w, height());
    x += w;
  }
  return dirty;
}

const QPixmap& BigTextLabel::Glyph(QChar ch) {
  auto it = glyphs_.find(ch.unicode());
  if (it != glyphs_.end()) return it->second;
  // dpr_ records the ratio of the glyph drawn most recently, which Width divides by.
  dpr_ = devicePixelRatioF();
  // The pixmap is sized in device pixels and tagged with the ratio, so it stays sharp on
  // high-density screens.
  QPixmap pm((GlyphSize(ch) * dpr_).toSize());
  pm.setDevicePixelRatio(dpr_);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  DrawChar(p, ch);
  p.end();
  // Nodes of a std::map do not move, so the returned reference holds until changeEvent clears the
  // cache.
  return glyphs_.emplace(ch.unicode(), std::move(pm)).first->second;
}

}  // namespace velquist
