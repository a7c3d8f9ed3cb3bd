#include "toolkit/qt/picture_box.h"

#include <QBuffer>
#include <QEvent>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTimer>
#include <QTransform>

#include "toolkit/qt/qt_text.h"

namespace velquist {

namespace {

// The format from the first bytes, so the reader does not ask every image
// plugin in turn; other data is left to Qt to recognise.
QByteArray FormatOf(const Bytes& data) {
  if (data.compare(0, 4, "GIF8") == 0) return "gif";
  if (data.compare(0, 2, "BM") == 0) return "bmp";
  return QByteArray();
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, std::function<Bytes()> source)
    : QWidget(parent), source_(std::move(source)) {}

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

void PictureBox::SetTip(const Text& tip) {
  tip_ = tip;
  tip_set_ = false;
  setToolTip(QString());
}

bool PictureBox::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip && !tip_set_) {
    tip_set_ = true;
    setToolTip(ToQString(tip_));
  }
  return QWidget::event(e);
}

void PictureBox::resizeEvent(QResizeEvent*) {
  if (!scaled_.isNull() && scaled_.size() != size()) decoded_ = false;
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (!decoded_) {
    // Painted blank this once; the picture follows from the event loop.
    if (!decode_queued_) {
      decode_queued_ = true;
      QTimer::singleShot(0, this, [this] {
        decode_queued_ = false;
        if (decoded_) return;
        Decode();
        if (!scaled_.isNull()) update();
      });
    }
    return;
  }
  if (scaled_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, scaled_);
}

void PictureBox::Decode() {
  if (decoded_) return;
  decoded_ = true;
  scaled_ = QPixmap();
  const Bytes bytes = source_();
  if (bytes.empty()) return;
  QByteArray raw = QByteArray::fromRawData(
      bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&raw);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, FormatOf(bytes));
  QImage image;
  if (!reader.read(&image)) return;
  // Turned before it is stretched, so a box that is not square still fills.
  if (turn_ != 0) image = image.transformed(QTransform().rotate(90.0 * turn_));
  if (image.size() != size())
    image =
        image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  scaled_ = QPixmap::fromImage(image);
}

}  // namespace velquist
