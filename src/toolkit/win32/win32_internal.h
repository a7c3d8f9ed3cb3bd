// What the Win32 toolkit keeps per window and per control, shared by its
// files.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "toolkit/win32/views.h"
#include "toolkit/win32/win32_toolkit.h"

namespace velquist {

// The window classes the toolkit registers.
inline constexpr wchar_t kWindowClass[] = L"VelquistWindow";
inline constexpr wchar_t kPanelClass[] = L"VelquistPanel";
inline constexpr wchar_t kViewClass[] = L"VelquistView";

// Menu commands are numbered per window from here (below: system ids).
constexpr UINT kFirstCommand = 100;
// The repeat bit of a key message: the key was already down.
constexpr LPARAM kRepeatBit = LPARAM{1} << 30;

struct Win32Toolkit::Control {
  WindowId window = kNoWindow;
  ControlDef def;
  Rect rect;  // designed pixels, relative to the parent control
  HWND hwnd = nullptr;
  HWND frame = nullptr;  // group boxes: the drawn frame under the children
  HMENU menu = nullptr;  // menus: their pop-up; items: the pop-up they are in
  UINT command = 0;      // menu items
  Bytes picture;
  std::string picture_path;  // read when wanted, instead of `picture`
  int turn = 0;              // pictures: clockwise quarter turns
  int period = 0;
  Colour colour;
  bool enabled = true;
  bool checked = false;  // menu items
  int page = 0;          // page stacks
  std::vector<ControlId> pages;
  int scroll = 0;  // scroll bars
  std::unique_ptr<View> view;
  std::set<WPARAM> keys_down;  // edit boxes: keys pressed in the box
  InputEvent press;            // buttons: the press behind the next click
  bool tip = false;
};

struct Win32Toolkit::Window {
  WindowDef def;
  WindowHandlers handlers;
  HWND hwnd = nullptr;
  WindowId owner = kNoWindow;
  BorderStyle border = BorderStyle::kSizable;
  bool alive = true;
  // Set from the first close until the window is gone: a second close and
  // the controls' events are ignored meanwhile.
  bool closing = false;
  int dpi = 96;
  HMENU menu_bar = nullptr;
  HACCEL accelerators = nullptr;
  std::vector<ACCEL> accels;
  std::vector<ControlId> commands;  // command - kFirstCommand -> menu item
  std::map<std::string, ControlId> by_name;
  HWND tooltip = nullptr;
  HWND last_focus = nullptr;  // given back when the window is activated
  // Modal windows: the windows they disabled, enabled again as they go.
  std::vector<HWND> disabled;
};

// A solid brush of a colour, kept for the run.
HBRUSH BrushOf(Colour c);
inline COLORREF Ref(Colour c) { return RGB(c.red, c.green, c.blue); }

// The window procedures.
LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK PanelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK ViewProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK ControlSubclass(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp,
                                 UINT_PTR id, DWORD_PTR data);

}  // namespace velquist
