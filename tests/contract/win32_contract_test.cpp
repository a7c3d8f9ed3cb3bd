// The toolkit contract suite on the Win32 toolkit, and the rules of input
// that only a real toolkit can break: a held key, the press's time, the
// focus of a control being disabled, the designed client size at any DPI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "toolkit/win32/views.h"
#include "toolkit/win32/win32_api.h"
#include "toolkit/win32/win32_toolkit.h"
#include "toolkit_contract_suite.h"

namespace velquist {
namespace contract {
namespace {

// Runs the queue for a while, as the program's loop would.
void Pump(Toolkit& tk, int ms = 0) {
  const DWORD end = GetTickCount() + static_cast<DWORD>(ms);
  do {
    tk.ProcessEvents();
    if (ms > 0) Sleep(1);
  } while (static_cast<int>(end - GetTickCount()) > 0);
}

// Input is posted to the control, as the system would deliver it.
struct Win32Driver {
  Win32Toolkit tk;
  void Shown(WindowId) { Pump(tk, 20); }
  // Near the left edge: a radio button takes clicks only on its circle and
  // caption.
  void Click(ControlId c) {
    HWND h = tk.ControlHandle(c);
    RECT r;
    GetClientRect(h, &r);
    const LPARAM at = MAKELPARAM(6, r.bottom / 2);
    PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(h, WM_LBUTTONUP, 0, at);
    Pump(tk);
  }
  void Type(ControlId edit, const std::string& chars) {
    for (char ch : chars)
      PostMessageW(tk.ControlHandle(edit), WM_CHAR,
                   static_cast<WPARAM>(static_cast<unsigned char>(ch)), 1);
    Pump(tk);
  }
  void SelectRow(ControlId list, int row) {
    SendMessageW(tk.ControlHandle(list), LB_SETCURSEL, static_cast<WPARAM>(row),
                 0);
  }
  // Down and up on the control, which has the keyboard first.
  void PressKey(ControlId c, Key key) {
    HWND h = tk.ControlHandle(c);
    ::SetFocus(h);
    const WPARAM vk = key == Key::kDelete ? VK_DELETE
                      : key == Key::kUp   ? VK_UP
                                          : VK_DOWN;
    PostMessageW(h, WM_KEYDOWN, vk, 1);
    PostMessageW(h, WM_KEYUP, vk, 1 | (LPARAM{3} << 30));
    Pump(tk);
  }
  void LetTimersRun(ControlId) { Pump(tk, 60); }
  bool Visible(ControlId c) {
    HWND h = tk.ControlHandle(c);
    return h && IsWindowVisible(h);
  }
  // To the control with the keyboard, as the system sends a key.
  void TypeSpace() {
    HWND to = GetFocus();
    PostMessageW(to, WM_KEYDOWN, VK_SPACE, 1);
    PostMessageW(to, WM_KEYUP, VK_SPACE, 1 | (LPARAM{3} << 30));
    Pump(tk);
  }
};

using Toolkits = ::testing::Types<MemoryDriver, Win32Driver>;
class ToolkitNames {
 public:
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, MemoryDriver> ? "Memory" : "Win32";
  }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Toolkit, ToolkitContractTest, Toolkits,
                               ToolkitNames);

// A window with a button that acts on the press, as the start button does.
class Win32InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowDef w;
    w.name = "InputWindow";
    w.client_width = 300;
    w.client_height = 200;
    w.controls.push_back(
        MakeControl("press", ControlKind::kButton, "", 8, 8, 96, 24, "Go"));
    w.controls.back().acts_on_press = true;
    w.controls.push_back(
        MakeControl("other", ControlKind::kButton, "", 8, 40, 96, 24, "Other"));
    w.controls.push_back(
        MakeControl("picture", ControlKind::kPicture, "", 120, 8, 64, 64));
    ControlDef bar =
        MakeControl("bar", ControlKind::kVScroll, "", 200, 8, 16, 150);
    bar.max = 52;
    bar.page_step = 4;
    w.controls.push_back(bar);
    w.controls.push_back(
        MakeControl("choice", ControlKind::kComboBox, "", 8, 80, 96, 24));
    WindowHandlers h;
    h.destroying = [this](WindowId) { ++closed_; };
    h.BindScroll("bar", [this](int pos) { scrolls_.push_back(pos); });
    h.Bind("press", EventKind::kClick,
           [this] { presses_.push_back(tk_.CurrentInput()); });
    h.Bind("other", EventKind::kClick, [this] { ++others_; });
    window_ = tk_.OpenMainWindow(w, std::move(h));
    press_ = tk_.Find(window_, "press");
    other_ = tk_.Find(window_, "other");
    Pump(tk_, 20);
  }
  void TearDown() override { tk_.CloseWindow(window_); }

  void Key(ControlId c, UINT msg, bool repeat) {
    const LPARAM lp = 1 | (repeat ? (LPARAM{1} << 30) : 0) |
                      (msg == WM_KEYUP ? (LPARAM{3} << 30) : 0);
    PostMessageW(tk_.ControlHandle(c), msg, VK_SPACE, lp);
  }

  Win32Toolkit tk_;
  WindowId window_ = kNoWindow;
  ControlId press_ = kNoControl, other_ = kNoControl;
  std::vector<InputEvent> presses_;
  std::vector<int> scrolls_;
  int others_ = 0;
  int closed_ = 0;
};

TEST_F(Win32InputTest, HeldSpaceClicksOnceWithThePressTime) {
  tk_.SetFocus(press_);
  const uint32_t before = tk_.UptimeMs();
  Key(press_, WM_KEYDOWN, false);
  for (int i = 0; i < 5; ++i) Key(press_, WM_KEYDOWN, true);
  Key(press_, WM_KEYUP, false);
  Pump(tk_, 30);
  ASSERT_EQ(presses_.size(), 1u);
  EXPECT_EQ(presses_[0].device, InputDevice::kKeyboard);
  ASSERT_TRUE(presses_[0].has_time);
  // On the uptime clock, at the press (the tick of a posted message is
  // coarse, so a step of it either way).
  EXPECT_LE(presses_[0].time - before + 20, 60u);
}

// The press is stamped by the hooks as it happens, not when the busy window
// gets round to it.
TEST_F(Win32InputTest, APressWhileTheWindowIsBusyKeepsItsTime) {
  if (!tk_.PressHooksInPlace()) GTEST_SKIP() << "no low-level hooks here";
  SetForegroundWindow(tk_.WindowHandle(window_));
  tk_.SetFocus(press_);
  Pump(tk_, 20);
  std::vector<uint32_t> late;
  for (int i = 0; i < 10; ++i) {
    INPUT key[2] = {};
    key[0].type = key[1].type = INPUT_KEYBOARD;
    key[0].ki.wVk = key[1].ki.wVk = VK_SPACE;
    key[1].ki.dwFlags = KEYEVENTF_KEYUP;
    const uint32_t sent = tk_.UptimeMs();
    SendInput(1, &key[0], sizeof(INPUT));
    Sleep(60);  // the window is busy
    Pump(tk_, 5);
    SendInput(1, &key[1], sizeof(INPUT));
    Pump(tk_, 5);
    ASSERT_EQ(presses_.size(), static_cast<size_t>(i + 1));
    ASSERT_TRUE(presses_.back().has_time);
    late.push_back(presses_.back().time - sent);
  }
  std::sort(late.begin(), late.end());
  std::printf("press stamp after the send: median %u ms, max %u ms\n",
              late[late.size() / 2], late.back());
  // Not the 60 ms the window took.
  EXPECT_LT(late.back(), 20u);
}

TEST_F(Win32InputTest, MousePressClicksOnceAndTheReleaseDoesNothing) {
  HWND h = tk_.ControlHandle(press_);
  PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  // A quick second press is a press too.
  PostMessageW(h, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  Pump(tk_, 20);
  ASSERT_EQ(presses_.size(), 2u);
  EXPECT_EQ(presses_[0].device, InputDevice::kMouse);
  EXPECT_EQ(tk_.Focus(), press_);
}

TEST_F(Win32InputTest, DisablingTheFocusedButtonLeavesTheKeysWithTheWindow) {
  tk_.SetFocus(other_);
  ASSERT_EQ(tk_.Focus(), other_);
  tk_.SetEnabled(other_, false);
  EXPECT_EQ(tk_.Focus(), kNoControl);
  // A Space now reaches no button.
  HWND focus = GetFocus();
  PostMessageW(focus, WM_KEYDOWN, VK_SPACE, 1);
  PostMessageW(focus, WM_KEYUP, VK_SPACE, 1 | (LPARAM{3} << 30));
  Pump(tk_, 20);
  EXPECT_EQ(others_, 0);
  EXPECT_TRUE(presses_.empty());
}

TEST_F(Win32InputTest, AltF4ClosesTheWindowFromADropDownList) {
  const ControlId choice = tk_.Find(window_, "choice");
  tk_.ListAdd(choice, "one");
  tk_.SetFocus(choice);
  PostMessageW(tk_.ControlHandle(choice), WM_SYSKEYDOWN, VK_F4,
               1 | (LPARAM{1} << 29));
  Pump(tk_, 20);
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(tk_.WindowHandle(window_), nullptr);
}

TEST_F(Win32InputTest, GrowingByTheFrameGivesTheDesignedClientArea) {
  for (BorderStyle style :
       {BorderStyle::kFixed, BorderStyle::kFixedTool, BorderStyle::kSizable}) {
    tk_.SetBorderStyle(window_, style);
    Rect r = tk_.GetWindowRect(window_);
    r.width += r.width - tk_.GetClientSize(window_).first;
    tk_.SetWindowRect(window_, r);
    r = tk_.GetWindowRect(window_);
    r.height += r.height - tk_.GetClientSize(window_).second;
    tk_.SetWindowRect(window_, r);
    EXPECT_EQ(tk_.GetClientSize(window_), std::make_pair(300, 200));
    // Back to the designed outer size for the next style.
    tk_.SetWindowRect(window_, {r.left, r.top, 300, 200});
  }
}

TEST_F(Win32InputTest, ScrollBarStepsAreClampedAndOnlyChangesAreEvents) {
  const ControlId bar = tk_.Find(window_, "bar");
  HWND h = tk_.ControlHandle(bar);
  ASSERT_TRUE(h && IsWindowVisible(h));
  HWND parent = GetParent(h);
  for (WPARAM code : {SB_LINEDOWN, SB_PAGEDOWN, SB_LINEUP, SB_PAGEUP, SB_PAGEUP,
                      SB_BOTTOM, SB_LINEDOWN})
    SendMessageW(parent, WM_VSCROLL, code, reinterpret_cast<LPARAM>(h));
  EXPECT_EQ(scrolls_, (std::vector<int>{1, 5, 4, 0, 52}));
  tk_.SetScrollPos(bar, 99);
  EXPECT_EQ(tk_.GetScrollPos(bar), 52);
  tk_.SetScrollPos(bar, 3);
  EXPECT_EQ(scrolls_.back(), 3);
}

// A 2 x 2 24-bit BMP, bottom-up.
Bytes TinyBmp() {
  const unsigned char
      bmp[] = {'B', 'M', 70,  0,   0,    0,    0, 0, 0,    0,
               54,  0,   0,   0,  // file
               40,  0,   0,   0,   2,    0,    0, 0, 2,    0,
               0,   0,   1,   0,   24,   0,    0, 0, 0,    0,  // info
               16,  0,   0,   0,   0x13, 0x0B, 0, 0, 0x13, 0x0B,
               0,   0,   0,   0,   0,    0,    0, 0, 0,    0,
               0,   0,   255, 0,   255,  0,    0, 0,   // red, green, padding
               255, 0,   0,   255, 255,  255,  0, 0};  // blue, white, padding
  return Bytes(reinterpret_cast<const char*>(bmp), sizeof(bmp));
}

TEST_F(Win32InputTest, PicturesShowDecodableBytesOnly) {
  const ControlId pic = tk_.Find(window_, "picture");
  tk_.SetPicture(pic, TinyBmp());
  EXPECT_TRUE(tk_.PictureShown(pic));
  EXPECT_EQ(tk_.GetPicture(pic), TinyBmp());
  for (const Bytes& bad :
       {Bytes(), Bytes("BM not a picture"), TinyBmp().substr(0, 30)}) {
    tk_.SetPicture(pic, bad);
    EXPECT_FALSE(tk_.PictureShown(pic)) << bad.size() << " bytes";
  }
}

// A 24-bit BMP `width` x `height`, its left half `left`, its right half
// `right` (grey levels).
Bytes HalvesBmp(int width, int height, uint8_t left, uint8_t right) {
  const int row = (width * 3 + 3) / 4 * 4;
  const uint32_t size = 54 + static_cast<uint32_t>(row * height);
  std::string b(size, '\0');
  auto put = [&b](size_t at, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, size, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<uint32_t>(width), 4);
  put(22, static_cast<uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int k = 0; k < 3; ++k)
        b[54 + y * row + x * 3 + k] =
            static_cast<char>(x < width / 2 ? left : right);
  return b;
}

// The grey level of a decoded pixel (blue channel of the top-down DIB).
int GreyAt(HBITMAP bmp, int x, int y) {
  DIBSECTION ds{};
  if (!bmp || GetObjectW(bmp, sizeof(ds), &ds) != sizeof(ds)) return -1;
  const auto* bits = static_cast<const uint8_t*>(ds.dsBm.bmBits);
  return bits[y * ds.dsBm.bmWidthBytes + x * 4];
}

// A turned picture is turned before it is stretched to its box; a case
// left out has its greys spread and faded.
TEST(Win32PictureTest, TurnedBeforeStretchedAndFadedWhenLeftOut) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const Bytes bmp = HalvesBmp(20, 10, 0, 255);  // black | white
  struct Case {
    int turn;
    POINT black, white;
  };
  // Box 30 x 20: a quarter turn brings the left half to the top.
  for (const Case& c : std::vector<Case>{{0, {3, 10}, {26, 10}},
                                         {1, {15, 2}, {15, 17}},
                                         {2, {26, 10}, {3, 10}},
                                         {3, {15, 17}, {15, 2}}}) {
    HBITMAP out = DecodePicture(bmp, 30, 20, false, c.turn);
    EXPECT_EQ(GreyAt(out, c.black.x, c.black.y), 0) << "turn " << c.turn;
    EXPECT_EQ(GreyAt(out, c.white.x, c.white.y), 255) << "turn " << c.turn;
    DeleteObject(out);
  }
  HBITMAP faded = DecodePicture(bmp, 30, 20, true, 0);
  EXPECT_EQ(GreyAt(faded, 3, 10), 102);  // black: 0.4 of the way to white
  EXPECT_EQ(GreyAt(faded, 26, 10), 255);
  DeleteObject(faded);
}

// A window beside its owner leaves the keyboard with the owner; Space and
// the owner's shortcuts typed in it act in the owner, Esc closes it.
TEST(Win32WindowKeysTest, ABesideWindowHandsSpaceAndShortcutsToItsOwner) {
  Win32Toolkit tk;
  WindowDef main;
  main.name = "Main";
  main.client_width = 300;
  main.client_height = 200;
  main.controls.push_back(
      MakeControl("go", ControlKind::kButton, "", 8, 8, 96, 24, "Go"));
  main.controls.back().acts_on_press = true;
  main.controls.push_back(
      MakeControl("menu", ControlKind::kMenu, "", 0, 0, 0, 0, "M"));
  main.controls.push_back(
      MakeControl("item", ControlKind::kMenuItem, "menu", 0, 0, 0, 0, "I"));
  main.controls.back().target = "Ctrl+L";
  main.space_buttons = {"go"};
  std::vector<InputEvent> goes;
  int items = 0, closed = 0;
  WindowHandlers h;
  h.Bind("go", EventKind::kClick, [&] { goes.push_back(tk.CurrentInput()); });
  h.Bind("item", EventKind::kClick, [&] { ++items; });
  const WindowId owner = tk.OpenMainWindow(main, std::move(h));
  Pump(tk, 20);
  WindowDef side;
  side.name = "Side";
  side.client_width = 200;
  side.client_height = 100;
  side.keys_to_owner = true;
  side.closes_on_escape = true;
  side.controls.push_back(
      MakeControl("list", ControlKind::kListBox, "", 8, 8, 120, 60));
  WindowHandlers hs;
  hs.destroying = [&](WindowId) { ++closed; };
  const WindowId beside = tk.OpenWindow(side, std::move(hs), owner);
  Pump(tk, 20);
  EXPECT_EQ(GetActiveWindow(), tk.WindowHandle(owner));

  HWND in_side = tk.ControlHandle(tk.Find(beside, "list"));
  PostMessageW(in_side, WM_KEYDOWN, VK_SPACE, 1);
  PostMessageW(in_side, WM_KEYDOWN, VK_SPACE, 1 | (LPARAM{1} << 30));
  PostMessageW(in_side, WM_KEYUP, VK_SPACE, 1 | (LPARAM{3} << 30));
  Pump(tk);
  ASSERT_EQ(goes.size(), 1u) << "a held Space presses once";
  EXPECT_EQ(goes[0].device, InputDevice::kKeyboard);

  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  PostMessageW(in_side, WM_KEYDOWN, 'L', 1);
  Pump(tk);
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  EXPECT_EQ(items, 1);

  PostMessageW(in_side, WM_KEYDOWN, VK_ESCAPE, 1);
  Pump(tk, 20);
  EXPECT_EQ(closed, 1);
  tk.CloseWindow(owner);
}

}  // namespace
}  // namespace contract
}  // namespace velquist
