// A check box whose long caption wraps over the box.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace velquist {

class WrapCheckBox : public QWidget {
 public:
  WrapCheckBox(QWidget* parent, int w, int h);
  QCheckBox* box;
  QLabel* label;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace velquist
