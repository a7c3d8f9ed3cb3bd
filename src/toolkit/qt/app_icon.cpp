#include "toolkit/qt/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace velquist {

QImage AppIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.fillRect(0, 0, size, size, QColor(0x20, 0x20, 0x20));
  // The black lines between the stickers grow with the picture, so the face
  // reads the same at 16 pixels and in a 256-pixel launcher tile.
  const int gap = std::max(1, size / 16);
  const int cell = (size - 4 * gap) / 3;
  const int offset = (size - (3 * cell + 4 * gap)) / 2;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      p.fillRect(offset + gap + col * (cell + gap),
                 offset + gap + row * (cell + gap), cell, cell,
                 QColor(0xFF, 0xD5, 0x00));
  return image;
}

QIcon AppIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(AppIconImage(16)));
  icon.addPixmap(QPixmap::fromImage(AppIconImage(32)));
  return icon;
}

}  // namespace velquist
