#pragma once

#include <QIcon>
#include <QImage>

namespace velquist {

// The top face of a cube with its last layer solved, `size` pixels square.
QImage AppIconImage(int size);

// The program's window icon: that face at 16 and 32 pixels.
QIcon AppIcon();

}  // namespace velquist
