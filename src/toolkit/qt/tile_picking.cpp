#include "toolkit/qt/tile_picking.h"

#include <QApplication>
#include <QGraphicsEffect>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

namespace velquist {

namespace {

class ClickFilter : public QObject {
 public:
  ClickFilter(QObject* parent, std::function<void()> on_click)
      : QObject(parent), on_click_(std::move(on_click)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return false;
    if (e->type() == QEvent::MouseButtonPress) {
      auto* m = static_cast<QMouseEvent*>(e);
      pressed_ = m->button() == Qt::LeftButton;
      return pressed_;
    }
    if (e->type() == QEvent::MouseButtonRelease && pressed_) {
      auto* m = static_cast<QMouseEvent*>(e);
      pressed_ = false;
      if (m->button() == Qt::LeftButton && w->rect().contains(m->pos()))
        on_click_();
      return true;
    }
    return false;
  }

 private:
  std::function<void()> on_click_;
  bool pressed_ = false;
};

// Grey and faded, with a mark in the corner, so "off" reads at a glance
// among many faded pictures. The greys are spread before they are faded, so
// the case's shape keeps the contrast of its stickers (light against dark
// about 200 against 250, the lines about 100) rather than washing out.
class DimEffect : public QGraphicsEffect {
 public:
  using QGraphicsEffect::QGraphicsEffect;

 protected:
  void draw(QPainter* painter) override {
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset);
    if (source.isNull()) return;
    QImage grey = source.toImage().convertToFormat(QImage::Format_Grayscale8);
    static const std::array<uchar, 256> kFaded = [] {
      std::array<uchar, 256> t{};
      for (int v = 0; v < 256; ++v) {
        const double spread = std::clamp(1.5 * (v - 128) + 128, 0.0, 255.0);
        t[v] = static_cast<uchar>(std::lround(0.4 * 255 + 0.6 * spread));
      }
      return t;
    }();
    for (int y = 0; y < grey.height(); ++y) {
      uchar* line = grey.scanLine(y);
      for (int x = 0; x < grey.width(); ++x) line[x] = kFaded[line[x]];
    }
    grey.setDevicePixelRatio(source.devicePixelRatio());
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, grey);
    DrawOffMark(painter, QRect(offset, source.size()));
    painter->restore();
  }

 private:
  // A white cross on a dark red disc in the top right corner.
  static void DrawOffMark(QPainter* painter, const QRect& r) {
    const qreal radius = std::max(5.0, std::min(r.width(), r.height()) / 8.0);
    const QPointF centre(r.right() + 1 - radius - 1, r.top() + radius + 1);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0xB0, 0x20, 0x20));
    painter->drawEllipse(centre, radius, radius);
    const qreal arm = radius * 0.45;
    painter->setPen(QPen(Qt::white, std::max(1.5, radius / 4)));
    painter->drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    painter->drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
  }
};

class WheelForwarder : public QObject {
 public:
  WheelForwarder(QObject* parent, std::function<QWidget*()> target)
      : QObject(parent), target_(std::move(target)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::Wheel) return false;
    auto* bar = qobject_cast<QScrollBar*>(target_());
    if (!bar || !bar->isEnabled()) return false;
    // As a scroll bar takes the wheel: a notch (120) is the system's lines
    // per notch; touchpads send smaller parts, which add up.
    remainder_ += static_cast<QWheelEvent*>(e)->angleDelta().y();
    const int lines = remainder_ * QApplication::wheelScrollLines() / 120;
    remainder_ -= lines * 120 / std::max(1, QApplication::wheelScrollLines());
    if (lines != 0) bar->setValue(bar->value() - lines * bar->singleStep());
    e->accept();
    return true;
  }

 private:
  std::function<QWidget*()> target_;
  int remainder_ = 0;
};

}  // namespace

void MakeClickable(QWidget* w, std::function<void()> on_click) {
  w->setCursor(Qt::PointingHandCursor);
  w->installEventFilter(new ClickFilter(w, std::move(on_click)));
}

void ShowDimmed(QWidget* w, bool dimmed) {
  const bool is_dimmed = dynamic_cast<DimEffect*>(w->graphicsEffect());
  if (dimmed == is_dimmed) return;
  w->setGraphicsEffect(dimmed ? new DimEffect(w) : nullptr);
}

void ForwardWheel(QWidget* area, std::function<QWidget*()> target) {
  area->installEventFilter(new WheelForwarder(area, std::move(target)));
}

}  // namespace velquist
