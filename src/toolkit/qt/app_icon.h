#pragma once

#include <QIcon>

namespace velquist {

// The program's icon: the top face of a cube with its last layer solved,
// drawn at 16 and 32 pixels.
QIcon AppIcon();

}  // namespace velquist
