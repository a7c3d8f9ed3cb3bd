/*
 * Drives the about window through the in-memory toolkit. A modal script registered before the menu
 * click runs while the window is open: it finds the title label and the timer, ticks the timer and
 * records the title colour after each tick. The tests check the six-colour cycle, that it
 * continues across openings, and the window's texts and layout.
 */
#include "ui/about_window.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace velquist {
namespace {

class AboutWindowTest : public testing::ProgramTest {
 protected:
  AboutWindowTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
  }
  // Opens the about window, lets its timer tick `ticks` times and records
  // the title colour before the first tick and after each one.
  std::vector<Colour> Open(int ticks) {
    std::vector<Colour> seen;
    // The lambda holds `seen` by reference, which works only because it runs inside the Click
    // below, before Open returns.
    tk_.modal_scripts["AboutWindow"] = [&](WindowId w) {
      const ControlId title = tk_.Find(w, "标签1");
      const ControlId timer = tk_.Find(w, "时钟1");
      EXPECT_EQ(tk_.GetTimerPeriod(timer), 1000);
      EXPECT_EQ(tk_.GetClientSize(w), std::make_pair(360, 256));
      seen.push_back(tk_.GetTextColour(title));
      for (int i = 0; i < ticks; ++i) {
        tk_.Tick(timer);
        seen.push_back(tk_.GetTextColour(title));
      }
    };
    tk_.Click(Main(names::kMenuAbout));
    return seen;
  }
};

using colours::kBlue, colours::kGreen, colours::kRed, colours::kViolet,
    colours::kYellow;
constexpr Colour kBlackC = colours::kBlack;

TEST_F(AboutWindowTest, TitleCyclesThroughSixColours) {
  EXPECT_EQ(Open(7), (std::vector<Colour>{kBlackC, kRed, kYellow, kBlue, kGreen,
                                          kViolet, kBlackC, kRed}));
}

TEST_F(AboutWindowTest, CycleGoesOnAcrossOpenings) {
  // Three ticks end on blue. The next opening shows black again, but its first tick gives green,
  // the colour after blue, so the cycle's place outlives the window.
  EXPECT_EQ(Open(3).back(), kBlue);
  EXPECT_EQ(Open(1), (std::vector<Colour>{kBlackC, kGreen}));
}

TEST_F(AboutWindowTest, TextsAreTheProgramsOwn) {
  const WindowDef d = AboutWindowDef();
  EXPECT_EQ(d.title, Gbk("关于本程序"));
  EXPECT_EQ(d.FindControl("标签1")->caption, "Velquist");
  EXPECT_EQ(d.FindControl("标签2")->caption, Gbk("本程序由kelvaro制作"));
  EXPECT_EQ(d.FindControl("标签2")->align, HAlign::kRight);
  EXPECT_EQ(d.FindControl("标签4")->caption.substr(0, 8), Gbk("作者QQ："));
  EXPECT_TRUE(d.FindControl("标签3")->word_wrap);
  EXPECT_EQ(d.FindControl("标签1")->font.pixel_height, 56);
}

}  // namespace
}  // namespace velquist
