#include "toolkit/qt/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace velquist {

namespace {
QPixmap Face(int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.fillRect(0, 0, size, size, QColor(0x20, 0x20, 0x20));
  const int gap = size >= 32 ? 2 : 1;
  const int cell = (size - 4 * gap) / 3;
  const int offset = (size - (3 * cell + 4 * gap)) / 2;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      p.fillRect(offset + gap + col * (cell + gap),
                 offset + gap + row * (cell + gap), cell, cell,
                 QColor(0xFF, 0xD5, 0x00));
  return pm;
}
}  // namespace

QIcon AppIcon() {
  QIcon icon;
  icon.addPixmap(Face(16));
  icon.addPixmap(Face(32));
  return icon;
}

}  // namespace velquist
