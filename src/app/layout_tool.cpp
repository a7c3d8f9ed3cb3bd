// velquist-layout: prints where every control of every window lies, from
// the same window tables the program builds its windows from, one line per
// control:
//
//   <window> <control> <x> <y> <width> <height>
//
// in pixels of the window's client area (below its menu bar), parents'
// offsets added. The first line of a window, with "-" for the control, is
// its client area. Controls without a place of their own (timers, menus and
// their items) are left out. The end-to-end tests click controls by name
// through it, so a control that moves takes its tests along.
#include <cstdio>
#include <map>
#include <string>

#include "app/all_windows.h"

namespace {

using velquist::ControlDef;
using velquist::ControlKind;
using velquist::Rect;

bool Placed(const ControlDef& c) {
  return c.kind != ControlKind::kTimer && c.kind != ControlKind::kMenu &&
         c.kind != ControlKind::kMenuItem &&
         c.kind != ControlKind::kMenuSeparator;
}

}  // namespace

int main() {
  for (const velquist::WindowDef& w : velquist::AllWindowDefs()) {
    std::printf("%s - 0 0 %d %d\n", w.name.c_str(), w.client_width,
                w.client_height);
    // A parent comes before its children in every table.
    std::map<std::string, Rect> placed;
    for (const ControlDef& c : w.controls) {
      Rect r{c.left, c.top, c.width, c.height};
      auto parent = placed.find(c.parent);
      if (parent != placed.end()) {
        r.left += parent->second.left;
        r.top += parent->second.top;
      }
      placed[c.name] = r;
      if (!Placed(c)) continue;
      std::printf("%s %s %d %d %d %d\n", w.name.c_str(), c.name.c_str(), r.left,
                  r.top, r.width, r.height);
    }
  }
  return 0;
}
