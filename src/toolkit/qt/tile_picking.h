// What the case tiles do beyond showing: a picture that takes clicks, a
// faded picture for a case left out of the draw, and the mouse wheel over a
// whole page moving its scroll bar.
#pragma once

#include <functional>

class QWidget;

namespace velquist {

// A left click (press and release over the widget) runs `on_click`; the
// pointer shows a hand over it.
void MakeClickable(QWidget* w, std::function<void()> on_click);

// Draws the widget faded and grey, or as it is.
void ShowDimmed(QWidget* w, bool dimmed);

// The wheel anywhere over `area` moves the scroll bar that `target` finds
// (found at each turn: it may be built after the area).
void ForwardWheel(QWidget* area, std::function<QWidget*()> target);

}  // namespace velquist
