// A label whose wrapped lines close up when the face's own line spacing
// would not fit them in the label's fixed height.
#pragma once

#include <QLabel>

namespace velquist {

class TightLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // The height the label draws its text in at this width: the face's own
  // spacing where that fits the label, else the closed-up spacing.
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  // The lines the text wraps into at this width.
  int LineCount(int width) const;
  // The least distance between lines that keeps the characters apart.
  int TightSpacing() const;
};

}  // namespace velquist
