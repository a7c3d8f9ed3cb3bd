// Dots per inch and fonts. Windows are laid out in the designed pixels of a
// 96 DPI screen and scaled by their own window's DPI; fonts are made at the
// scaled size, with stand-ins for faces that are not installed.
#pragma once

#include <string>

#include "toolkit/win32/win32_api.h"
#include "toolkit/window_def.h"

namespace velquist {

// The DPI a window is shown at: its monitor's where the system tells it
// (per-monitor aware), otherwise the screen's.
int WindowDpi(HWND w);
int SystemDpi();

inline int ScaleTo(int designed, int dpi) { return MulDiv(designed, dpi, 96); }
inline int ScaleFrom(int shown, int dpi) { return MulDiv(shown, 96, dpi); }

// The font of a control (a zero FontDef is the interface font) at a DPI.
// Fonts are kept for the run; the caller never deletes them.
HFONT FontFor(const FontDef& def, int dpi);
// The interface font at a DPI.
HFONT InterfaceFont(int dpi);

// Whether a face is installed (or mapped to one).
bool FaceInstalled(const std::wstring& face);

}  // namespace velquist
