// The fonts: the designed faces, or the installed faces closest to them.
#pragma once

#include <QFont>
#include <future>

#include "toolkit/window_def.h"

namespace velquist {

// The font a control's definition asks for.
QFont MakeFont(const FontDef& def);

// Has fontconfig read its configuration and its font caches (6 ms on a
// fresh start) on a thread of its own, so that this runs while Qt connects
// to the display; wait for it before the first font is asked for. Called
// before the application object exists; fontconfig takes this reading as
// its own when Qt first needs it.
std::future<void> ReadFontConfigurationAhead();

// Makes the application's font a small interface font close to the classic
// dialog font, with a face that has the Chinese characters.
void UseInterfaceFont();

}  // namespace velquist
