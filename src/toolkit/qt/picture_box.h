// Shows the picture its control holds, stretched to the box. The picture is
// read and decoded only after the box was first painted, from the event loop,
// so a window's first frame never waits for it and a page not on view costs
// nothing; it is scaled once to the box's size and kept at that size.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

#include "core/text.h"

namespace velquist {

class PictureBox : public QWidget {
 public:
  // `source` gives the bytes to show (read from a file, or held in memory).
  PictureBox(QWidget* parent, std::function<Bytes()> source);
  // The picture changed: read and decode it again after the next paint.
  void Changed();
  // Draws the picture turned clockwise by quarter turns (0 to 3).
  void SetTurn(int quarter_turns);
  // Whether the picture decodes (not blank); decodes it now if need be.
  bool ShowsPicture();
  // The tip is made a Qt text only when the pointer first rests here.
  void SetTip(const Text& tip);

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent*) override;
  void paintEvent(QPaintEvent*) override;

 private:
  void Decode();

  std::function<Bytes()> source_;
  bool decoded_ = false;
  int turn_ = 0;
  bool decode_queued_ = false;
  QPixmap scaled_;
  Text tip_;
  bool tip_set_ = true;
};

}  // namespace velquist
