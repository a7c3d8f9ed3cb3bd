// The fonts: the designed faces, or the installed faces closest to them.
#pragma once

#include <QFont>

#include "toolkit/window_def.h"

namespace velquist {

// The font a control's definition asks for.
QFont MakeFont(const FontDef& def);

// Makes the application's font a small interface font close to the classic
// dialog font, with a face that has the Chinese characters.
void UseInterfaceFont();

}  // namespace velquist
