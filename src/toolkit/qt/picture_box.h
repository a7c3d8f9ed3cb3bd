// Shows the picture whose bytes its control holds, stretched to the box.
// The bytes are decoded when the box is first painted, so the tiles of the
// page that is not on screen cost nothing until it is shown; the scaled
// picture is kept for later paints.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "core/text.h"

namespace velquist {

class PictureBox : public QWidget {
 public:
  PictureBox(QWidget* parent, const Bytes* bytes);
  // The bytes changed: decode them again at the next paint.
  void Changed();
  // Draws the picture turned clockwise by quarter turns (0 to 3).
  void SetTurn(int quarter_turns);
  // Whether the bytes decode to a picture (not blank).
  bool ShowsPicture();

 protected:
  void resizeEvent(QResizeEvent*) override;
  void paintEvent(QPaintEvent*) override;

 private:
  void Decode();

  const Bytes* bytes_;
  bool decoded_ = false;
  int turn_ = 0;
  QPixmap scaled_;
};

}  // namespace velquist
