// A multi-line edit box whose frame stays whole at any scale factor: at
// 1.5 the text area, rounded outward to whole pixels, covered the right and
// bottom lines of the frame. One pixel between them keeps the lines clear.
#pragma once

#include <QPlainTextEdit>

namespace velquist {

class FramedTextEdit : public QPlainTextEdit {
 public:
  FramedTextEdit(const QString& text, QWidget* parent)
      : QPlainTextEdit(text, parent) {
    setViewportMargins(0, 0, 1, 1);
  }
};

}  // namespace velquist
