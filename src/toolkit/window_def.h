// Windows are described as data: a table of controls with their places,
// sizes and initial states. Both toolkits build their windows from these
// tables, and tests compare the tables with the designed layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/text.h"
#include "toolkit/colour.h"

namespace velquist {

enum class ControlKind {
  kLabel,
  kButton,
  kEdit,
  kCheckBox,
  kRadio,
  kGroupBox,
  kPages,    // page container without a tab strip
  kPage,     // one page of a kPages parent, in order of definition
  kPanel,    // plain container
  kPicture,  // shows BMP/GIF bytes stretched to fill the box
  kListBox,
  kVScroll,
  kTimer,  // invisible
  kLink,
  kMenu,      // a top-level menu of the window's menu bar
  kMenuItem,  // an item of its parent kMenu
  kComboBox,  // drop-down list; a pick by the user is a kClick with its index
  kChart,     // draws the ChartData it is given
  kMenuSeparator,  // a line between groups of items of its parent kMenu
  // A list whose rows the logic gives on demand (Toolkit::SetRows): the user
  // selects with the mouse or Up/Down (a kClick) and deletes with Delete (a
  // kKeyDown).
  kRowList,
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

enum class HAlign { kLeft, kCenter, kRight };

struct FontDef {
  std::string face;      // empty: the default GUI font
  int pixel_height = 0;  // 0: default size
  int weight = 400;
  // Drawn as outlined digits (the time display's face).
  bool outlined = false;
  bool operator==(const FontDef&) const = default;
};

struct ControlDef {
  std::string name;  // UTF-8, also the widget's object name
  ControlKind kind = ControlKind::kLabel;
  std::string parent;  // empty: the window's client area
  int left = 0, top = 0, width = 0, height = 0;
  Text caption;  // GBK
  bool enabled = true;
  bool checked = false;
  bool read_only = false;
  bool multi_line = false;
  bool word_wrap = false;
  bool v_scroll_bar = false;  // multi-line edit boxes: a vertical bar
  bool digits_only = false;   // integer-text input mode
  int max_length = 0;         // edit boxes: most characters typed; 0: no limit
  // Buttons: clicked when pressed (mouse button or Space down), not when
  // released; the release then does nothing.
  bool acts_on_press = false;
  bool sunken = false;
  HAlign align = HAlign::kLeft;
  bool v_center = true;
  FontDef font;
  Colour text_colour = colours::kBlack;
  Colour background = colours::kWhite;
  // Scroll bars.
  int min = 0, max = 0, line_step = 1, page_step = 1;
  // Menu items: a check mark that a click toggles before its handler runs.
  bool checkable = false;
  // Picture boxes: a click with the mouse is a kClick.
  bool clickable = false;
  // Containers: the mouse wheel anywhere over them moves this scroll bar.
  std::string wheel_scrolls;
  // Containers on a page: a toolkit may build this control and everything
  // in it only when its page is first shown. Until then the controls keep
  // what the program sets (text, check, picture, tip, fading) and show it
  // when built; they raise no events.
  bool built_when_shown = false;
  // Links: the address opened by a click. Menu items: the shortcut ("Ctrl+L").
  std::string target;
};

// A control of the given kind and place; the caption is a UTF-8 literal,
// stored as GBK.
ControlDef MakeControl(const std::string& name, ControlKind kind,
                       const std::string& parent, int left, int top, int width,
                       int height, const char* utf8_caption = "");

struct WindowDef {
  std::string name;  // "MainWindow", "StatisticsWindow", ...
  Text title;        // GBK
  int client_width = 0, client_height = 0;
  bool centred = true;
  bool minimise_box = false;
  bool maximise_box = false;
  Colour background = colours::kWhite;
  // Space pressed anywhere in the window, unless on one of these buttons,
  // presses the first of them that is enabled, exactly as that button takes
  // a Space of its own; with none enabled it does nothing. So one key drives
  // a sequence of buttons, and never ticks a box or presses another button.
  std::vector<std::string> space_buttons;
  // A window beside its owner: shown without taking the keyboard from the
  // owner, and Space and the owner's menu shortcuts typed in it act in the
  // owner.
  bool keys_to_owner = false;
  // Esc closes the window (as its close button would).
  bool closes_on_escape = false;
  std::vector<ControlDef> controls;

  const ControlDef* FindControl(const std::string& control_name) const {
    for (const ControlDef& c : controls)
      if (c.name == control_name) return &c;
    return nullptr;
  }
};

}  // namespace velquist
