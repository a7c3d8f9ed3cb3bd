// Every caption of every window fits its control on the Win32 toolkit,
// measured with GDI in the font the control is drawn with at the window's
// DPI, wrapped where the control wraps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/all_windows.h"
#include "core/text.h"
#include "toolkit/win32/fonts.h"
#include "toolkit/win32/win32_api.h"
#include "toolkit/win32/win32_text.h"
#include "toolkit/win32/win32_toolkit.h"
#include "ui/control_names.h"

namespace velquist {
namespace {

void Pump(Toolkit& tk) {
  for (int i = 0; i < 20; ++i) {
    tk.ProcessEvents();
    Sleep(1);
  }
}

// The text's extent in the control's font: wrapped at `wrap_width`, or on
// one line when it is 0.
SIZE Extent(HWND h, HFONT font, const std::wstring& text, int wrap_width) {
  HDC dc = GetDC(h);
  HGDIOBJ old = SelectObject(dc, font);
  RECT r{0, 0, wrap_width > 0 ? wrap_width : 100000, 0};
  const UINT flags =
      DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS |
      (wrap_width > 0 ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, flags);
  SelectObject(dc, old);
  ReleaseDC(h, dc);
  return {r.right - r.left, r.bottom - r.top};
}

// What does not fit in one control, or nothing.
std::string Overflow(Toolkit& tk, ControlId id, const ControlDef& d, HWND h) {
  const std::wstring text = WideFromGbk(tk.GetText(id));
  if (text.empty()) return {};
  RECT room;
  GetClientRect(h, &room);
  const int dpi = WindowDpi(h);
  const HFONT font = FontFor(d.font, dpi);
  int w = room.right, height = room.bottom, wrap = 0;
  switch (d.kind) {
    case ControlKind::kLabel:
    case ControlKind::kLink:
      if (d.font.pixel_height >= 48) return {};  // drawn by its digits' ink
      if (d.word_wrap) wrap = w;
      break;
    case ControlKind::kButton:
      w -= 2 * ScaleTo(3, dpi);  // the bevel
      break;
    case ControlKind::kCheckBox:
      // The box and its gap; the caption wraps beside it.
      w -= GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi) + ScaleTo(4, dpi);
      wrap = w;
      break;
    case ControlKind::kRadio:
      w -= GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi) + ScaleTo(4, dpi);
      break;
    case ControlKind::kGroupBox:
      w -= ScaleTo(16, dpi);
      break;
    default:
      return {};
  }
  const SIZE need = Extent(h, font, text, wrap);
  if (need.cx <= w && need.cy <= height) return {};
  return "needs " + std::to_string(need.cx) + "x" + std::to_string(need.cy) +
         " of " + std::to_string(w) + "x" + std::to_string(height) + " for \"" +
         Utf8FromWide(text) + "\"";
}

std::string Overflows(Win32Toolkit& tk, WindowId win, const WindowDef& def) {
  std::string out;
  int count = 0;
  for (const ControlDef& d : def.controls) {
    const ControlId id = tk.Find(win, d.name);
    HWND h = id == kNoControl ? nullptr : tk.ControlHandle(id);
    if (!h) continue;
    const std::string o = Overflow(tk, id, d, h);
    if (o.empty()) continue;
    // The first few say enough; the tiles repeat one another.
    if (++count <= 4) out += def.name + "/" + d.name + ": " + o + "\n";
  }
  if (count > 4) out += "and " + std::to_string(count - 4) + " more\n";
  return out;
}

TEST(Win32TextFit, EveryCaptionOfEveryWindowFits) {
  Win32Toolkit tk;
  const std::vector<WindowDef> defs = AllWindowDefs();
  const WindowId main = tk.OpenMainWindow(defs.front(), {});
  // Both pages of tiles built, and a tile with the widest summary of a long
  // practice.
  const ControlId pages = tk.Find(main, names::kPages);
  tk.SetPage(pages, 1);
  tk.SetPage(pages, 0);
  tk.SetText(tk.Find(main, names::kTileLabelPrefix + "OLL01"),
             Gbk("出现次数：9999\r\n平均成绩：888.88\r\n最快成绩：888.88"));
  Pump(tk);
  EXPECT_EQ(Overflows(tk, main, defs.front()), "");
  for (size_t i = 1; i < defs.size(); ++i) {
    const WindowId w = tk.OpenWindow(defs[i], {}, main);
    Pump(tk);
    EXPECT_EQ(Overflows(tk, w, defs[i]), "");
    tk.CloseWindow(w);
    Pump(tk);
  }
  tk.CloseWindow(main);
}

}  // namespace
}  // namespace velquist
