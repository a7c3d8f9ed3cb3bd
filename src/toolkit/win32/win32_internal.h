// The window classes, numbers and window procedures the Win32 toolkit's
// files share. What it keeps per window and per control is in
// win32_toolkit.h.
#pragma once

#include "toolkit/win32/win32_api.h"

namespace velquist {

// The window classes the toolkit registers.
inline constexpr wchar_t kWindowClass[] = L"VelquistWindow";
inline constexpr wchar_t kPanelClass[] = L"VelquistPanel";
inline constexpr wchar_t kViewClass[] = L"VelquistView";

// Menu commands are numbered per window from here (below: system ids).
constexpr UINT kFirstCommand = 100;
// The repeat bit of a key message: the key was already down.
constexpr LPARAM kRepeatBit = LPARAM{1} << 30;

// The window procedures.
LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK PanelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK ControlSubclass(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp,
                                 UINT_PTR id, DWORD_PTR data);

}  // namespace velquist
