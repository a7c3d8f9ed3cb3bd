// A label that opens its target when clicked, coloured like a web link.
#pragma once

#include <QLabel>
#include <string>

#include "toolkit/colour.h"

namespace velquist {

class LinkLabel : public QLabel {
 public:
  LinkLabel(QWidget* parent, std::string target);
  static constexpr Colour normal_ = colours::kBlue;
  static constexpr Colour hover_ = colours::kLinkHover;
  static constexpr Colour visited_ = colours::kLinkVisited;
  Colour current = normal_;
  bool visited = false;

  void Paint(Colour colour);

 protected:
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  std::string target_;
  bool hovered_ = false;
};

}  // namespace velquist
