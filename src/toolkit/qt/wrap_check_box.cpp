/*
 * Puts a bare check box in an 18-pixel column at the left, with a word-wrapping label filling the
 * rest of the width, and makes a left release anywhere on the widget click the box.
 */
#include "toolkit/qt/wrap_check_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>

#include "toolkit/qt/tight_label.h"

namespace velquist {

WrapCheckBox::WrapCheckBox(QWidget* parent, int w, int h) : QWidget(parent) {
  box = new QCheckBox(this);
  box->setGeometry(0, 0, 18, h);
  label = new TightLabel(this);
  label->setWordWrap(true);
  label->setGeometry(18, 0, w - 18, h);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void WrapCheckBox::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && isEnabled()) box->click();
}

}  // namespace velquist
