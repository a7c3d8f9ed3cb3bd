// The toolkit contract suite on the Win32 toolkit, and the rules of input
// that only a real toolkit can break: a held key, the press's time, the
// focus of a control being disabled, the designed client size at any DPI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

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
  void LetTimersRun(ControlId) { Pump(tk, 60); }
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

}  // namespace
}  // namespace contract
}  // namespace velquist
