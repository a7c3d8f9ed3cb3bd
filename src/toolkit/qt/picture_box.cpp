#include "toolkit/qt/picture_box.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

namespace velquist {

PictureBox::PictureBox(QWidget* parent, const Bytes* bytes)
    : QWidget(parent), bytes_(bytes) {}

void PictureBox::Changed() {
  decoded_ = false;
  scaled_ = QPixmap();
  update();
}

void PictureBox::SetTurn(int quarter_turns) {
  if (quarter_turns == turn_) return;
  turn_ = quarter_turns;
  Changed();
}

bool PictureBox::ShowsPicture() {
  Decode();
  return !scaled_.isNull();
}

void PictureBox::resizeEvent(QResizeEvent*) { decoded_ = false; }

void PictureBox::paintEvent(QPaintEvent*) {
  Decode();
  if (scaled_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, scaled_);
}

void PictureBox::Decode() {
  if (decoded_) return;
  decoded_ = true;
  scaled_ = QPixmap();
  QImage image;
  if (bytes_->empty() ||
      !image.loadFromData(reinterpret_cast<const uchar*>(bytes_->data()),
                          static_cast<int>(bytes_->size())))
    return;
  // Turned before it is stretched, so a box that is not square still fills.
  if (turn_ != 0) image = image.transformed(QTransform().rotate(90.0 * turn_));
  if (image.size() != size())
    image =
        image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  scaled_ = QPixmap::fromImage(image);
}

}  // namespace velquist
