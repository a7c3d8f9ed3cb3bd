// A label for large digits (the time display). Glyphs that large are drawn
// as outlines on every paint by Qt's raster engine, which is too slow for a
// display that changes every 10 ms, so each character is drawn once into a
// cached pixmap; the time display gets a dark outline around its colour.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <map>

namespace velquist {

class BigTextLabel : public QWidget {
 public:
  BigTextLabel(const QString& text, QWidget* parent, bool outlined);

  const QString& Text() const { return text_; }

  // Repaints only the characters that changed while the others keep their
  // places, which is what the running stopwatch does 100 times a second.
  void SetText(const QString& t);

 protected:
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  // Only the characters of a time are kept as drawn glyphs; any other text
  // (a hand-edited countdown value, a paste) is drawn as it comes, so the
  // cache never holds more than these few.
  static bool IsTimeChar(QChar ch);
  qreal Outline() const;
  QSizeF GlyphSize(QChar ch) const;
  // The character with its outline, its cell's top left at the origin.
  void DrawChar(QPainter& p, QChar ch);
  int Width(QChar ch);
  // Where the glyphs go so that the digits' ink, not the font's line box
  // with its room for accents and descenders, is centred: the line box
  // would put the digits low, on top of the row below.
  qreal GlyphTop() const;
  int Left(const QString& t);
  // The part of the label that differs between the two texts.
  QRegion Changed(const QString& before, const QString& after);
  const QPixmap& Glyph(QChar ch);

  QString text_;
  bool outlined_;
  std::map<char16_t, QPixmap> glyphs_;
  qreal dpr_ = 1.0;
};

}  // namespace velquist
