// The program's colours on Qt widgets.
#pragma once

#include <QColor>
#include <optional>

#include "toolkit/colour.h"

class QWidget;

namespace velquist {

QColor ToQColor(Colour c);

// Sets a widget's text colour and, unless there is none, its background.
// No background: the widget keeps the one it has.
void SetColours(QWidget* w, Colour text, std::optional<Colour> background);

}  // namespace velquist
