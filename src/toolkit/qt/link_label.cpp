/*
 * Opens the label's target through the desktop's URL handler on a left-button release, and colours
 * the text by state: the hover colour while the pointer is over it, and the normal or visited
 * colour otherwise. Every colour change goes through Paint, which also records it in current.
 */
#include "toolkit/qt/link_label.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

#include "toolkit/qt/qt_colours.h"

namespace velquist {

LinkLabel::LinkLabel(QWidget* parent, std::string target)
    : QLabel(parent), target_(std::move(target)) {
  setCursor(Qt::PointingHandCursor);
  Paint(normal_);
}

void LinkLabel::Paint(Colour colour) {
  current = colour;
  SetColours(this, colour, colours::kWhite);
}

void LinkLabel::enterEvent(QEnterEvent*) {
  hovered_ = true;
  Paint(hover_);
}

void LinkLabel::leaveEvent(QEvent*) {
  hovered_ = false;
  Paint(visited ? visited_ : normal_);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  if (QDesktopServices::openUrl(QUrl(QString::fromStdString(target_))))
    visited = true;
  // The visited colour shows once the pointer has left.
  Paint(hovered_ ? hover_ : visited ? visited_ : normal_);
}

}  // namespace velquist
