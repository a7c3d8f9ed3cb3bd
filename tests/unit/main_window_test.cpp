/*
 * Checks the main window built from MainWindowDef against its designed layout and idle state.
 * MainWindowTest prepares case files in the fixture's folder, then calls Start. Each test then
 * asks tk_ for control rectangles, texts, parents, scroll positions and focus. Controls are looked
 * up by name through Main, and tile names are built from a prefix plus the set name and case
 * number.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "ui/main_window_def.h"

namespace velquist {
namespace {

using testing::ProgramTest;
class MainWindowTest : public ProgramTest {
 protected:
  MainWindowTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
  }
};

// Each row gives a control, its rectangle relative to its parent and its caption, which is
// compared after Gbk conversion. A nullptr caption skips the text check, as for the edit boxes,
// the page control and the scroll bar.
TEST_F(MainWindowTest, ControlsLieWhereTheLayoutPutsThem) {
  struct Row {
    std::string name;
    Rect rect;
    const char* caption;
  };
  const Row rows[] = {
      {names::kCasePicture, {64, 8, 168, 168}, ""},
      {names::kTimeLabel, {0, 176, 288, 80}, "0.00"},
      {names::kStart, {0, 256, 96, 24}, "开始准备"},
      {names::kAccept, {96, 256, 96, 24}, "接受成绩"},
      {names::kAbandon, {192, 256, 96, 24}, "放弃成绩"},
      {names::kReport, {0, 280, 96, 24}, "生成报告"},
      {names::kReset, {96, 280, 96, 24}, "重置成绩"},
      {names::kExit, {192, 280, 96, 24}, "退出程序"},
      {names::kCountdownCaption, {0, 304, 192, 24}, "请输入计时前倒数多少秒："},
      {names::kCountdownEdit, {192, 304, 96, 20}, nullptr},
      {names::kRevealCaption,
       {0, 328, 192, 24},
       "请输入倒数到多少秒时出现图片："},
      {names::kRevealEdit, {192, 328, 96, 20}, nullptr},
      {names::kRealFrequency,
       {0, 352, 288, 40},
       "模拟实际情况出现概率（勾选则模拟实际还原魔方时遇到某种情况的可能性，为"
       "防"
       "止CPU占用过高，勾选本功能后则会出现所有Case）"},
      {names::kResultLabel, {0, 392, 288, 24}, ""},
      {names::kHintCaption, {0, 416, 56, 40}, "公式提示："},
      {names::kHintEdit, {56, 416, 232, 36}, ""},
      {names::kLinkShop, {0, 456, 208, 24}, "上淘宝买魔方点这里"},
      {names::kLinkGuide, {0, 480, 208, 24}, "kelvaro的淘宝导购站"},
      {names::kLinkForum, {0, 504, 208, 24}, "魔方吧·中国魔方俱乐部"},
      {names::kSetGroup, {208, 456, 80, 68}, "训练项目："},
      {names::kRadioOll, {8, 16, 48, 16}, "OLL"},
      {names::kRadioPll, {8, 40, 48, 16}, "PLL"},
      {names::kPages, {296, 0, 544, 520}, nullptr},
      {names::kOllArea, {0, 0, 520, 1384}, nullptr},
      {names::kOllScroll, {528, 0, 16, 520}, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const ControlId c = Main(r.name);
    // ASSERT ends this row early, since the rect and text checks mean nothing for a missing
    // control.
    ASSERT_NE(c, kNoControl);
    EXPECT_EQ(tk_.GetRect(c), r.rect);
    if (r.caption) {
      EXPECT_EQ(tk_.GetText(c), Gbk(r.caption));
    }
  }
  // Rectangles are relative to the parent: the OLL radio at (8,16) sits inside the set group, and
  // the OLL area inside the OLL page.
  EXPECT_EQ(tk_.Def(Main(names::kRadioOll)).parent, names::kSetGroup);
  EXPECT_EQ(tk_.Def(Main(names::kOllArea)).parent, names::kPageOll);
  EXPECT_EQ(tk_.GetTextColour(Main(names::kTimeLabel)), colours::kBlue);
  EXPECT_EQ(tk_.Def(Main(names::kTimeLabel)).font.pixel_height, 96);
  const ControlDef& scroll = tk_.Def(Main(names::kOllScroll));
  // Range 0..52 with a page step of 4. ScrollBarMovesTheOllArea shows how a position maps to
  // pixels.
  EXPECT_EQ(std::make_tuple(scroll.min, scroll.max, scroll.line_step,
                            scroll.page_step),
            std::make_tuple(0, 52, 1, 4));
  EXPECT_TRUE(tk_.Def(Main(names::kHintEdit)).read_only);
  EXPECT_TRUE(tk_.Def(Main(names::kCountdownEdit)).digits_only);
  EXPECT_TRUE(tk_.Def(Main(names::kRevealEdit)).digits_only);
}

TEST_F(MainWindowTest, TilesFollowTheGridRule) {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    const std::string s = SetName(set);
    for (int i = 1; i <= CaseCount(set); ++i) {
      SCOPED_TRACE(s + CaseNumberText(i));
      const std::string nn = s + CaseNumberText(i);
      const ControlId tile = Main(names::kTilePrefix + nn);
      // Tiles sit three to a row, 168 by 72, from an 8-pixel margin. For i = 5, the column is
      // (5-1)%3 = 1 and the row is (5-1)/3 = 1, giving left 176 and top 80.
      const Rect expected = {8 + 168 * ((i - 1) % 3), 8 + 72 * ((i - 1) / 3),
                             168, 72};
      EXPECT_EQ(tk_.GetRect(tile), expected);
      // OLL tiles hang from the scrollable area, and PLL tiles straight from the PLL page.
      EXPECT_EQ(tk_.Def(tile).parent,
                set == CaseSet::kOll ? names::kOllArea : names::kPagePll);
      EXPECT_EQ(tk_.GetRect(Main(names::kTilePicturePrefix + nn)),
                (Rect{0, 0, 64, 64}));
      EXPECT_EQ(tk_.GetRect(Main(names::kTileLabelPrefix + nn)),
                (Rect{64, 0, 96, 40}));
      EXPECT_EQ(tk_.GetRect(Main(names::kTileCheckPrefix + nn)),
                (Rect{64, 40, 96, 24}));
      EXPECT_EQ(tk_.GetText(Main(names::kTileLabelPrefix + nn)),
                Gbk("出现次数：0\r\n平均成绩：0.00\r\n最快成绩：0.00"));
      EXPECT_EQ(tk_.GetText(Main(names::kTileCheckPrefix + nn)),
                Gbk("不出现此Case"));
    }
  }
  // The last rows end where the layout says.
  EXPECT_EQ(TileRect(57).top + 72, 1376);
  // Case 21 is in row (21-1)/3 = 6, so its top is 8+72*6 = 440 and it ends at 512. Case 57 is in
  // row 18, with top 1304.
  EXPECT_EQ(TileRect(21).top + 72, 512);
}

TEST_F(MainWindowTest, StartsIdleWithTheClientAreaDesigned) {
  // 848 by 540 is the client area, not the outer window.
  EXPECT_EQ(tk_.GetClientSize(p().main_window), std::make_pair(848, 540));
  EXPECT_FALSE(tk_.IsEnabled(Main(names::kAccept)));
  EXPECT_FALSE(tk_.IsEnabled(Main(names::kAbandon)));
  EXPECT_TRUE(tk_.IsEnabled(Main(names::kStart)));
  EXPECT_EQ(tk_.Focus(), Main(names::kStart));
  EXPECT_EQ(tk_.GetTimerPeriod(Main(names::kCountdownTimer)), 0);
  EXPECT_EQ(tk_.GetTimerPeriod(Main(names::kStopwatchTimer)), 0);
  EXPECT_TRUE(tk_.GetPicture(Main(names::kCasePicture)).empty());
  // 1384 is 8 more than the 1376 where the last OLL tile row ends.
  EXPECT_EQ(tk_.GetRect(Main(names::kOllArea)).height, 1384);
}

// Each scroll position moves the area up 18 pixels: 1 gives -18, 4 gives -72 and 52 gives -936.
// Positions outside 0..52 are clamped, so 80 stays at -936 and -3 gives 0. The left edge never
// moves.
TEST_F(MainWindowTest, ScrollBarMovesTheOllArea) {
  const ControlId bar = Main(names::kOllScroll);
  const ControlId area = Main(names::kOllArea);
  for (auto [pos, top] :
       {std::pair{1, -18}, {4, -72}, {52, -936}, {80, -936}, {-3, 0}}) {
    tk_.Scroll(bar, pos);
    EXPECT_EQ(tk_.GetRect(area).top, top) << pos;
    EXPECT_EQ(tk_.GetRect(area).left, 0);
  }
}

// Switching pages keeps the OLL scroll, so position 10 is still at -180 after a trip to PLL and
// back. SetPage clamps to the two pages: 7 gives 1 and -1 gives 0.
TEST_F(MainWindowTest, RadioButtonsSwitchPagesAndKeepTheScroll) {
  const ControlId pages = Main(names::kPages);
  tk_.Scroll(Main(names::kOllScroll), 10);
  tk_.Click(Main(names::kRadioPll));
  EXPECT_EQ(tk_.GetPage(pages), 1);
  EXPECT_FALSE(tk_.IsChecked(Main(names::kRadioOll)));
  tk_.Click(Main(names::kRadioOll));
  EXPECT_EQ(tk_.GetPage(pages), 0);
  EXPECT_EQ(tk_.GetRect(Main(names::kOllArea)).top, -180);
  tk_.SetPage(pages, 7);
  EXPECT_EQ(tk_.GetPage(pages), 1);
  tk_.SetPage(pages, -1);
  EXPECT_EQ(tk_.GetPage(pages), 0);
}

// Typed characters that are not digits are dropped, minus sign and dot included.
TEST_F(MainWindowTest, SecondsBoxesTakeOnlyDigits) {
  for (const std::string& box : {names::kCountdownEdit, names::kRevealEdit}) {
    const ControlId c = Main(box);
    tk_.SetText(c, "");
    tk_.Type(c, "a-.1x2-");
    EXPECT_EQ(tk_.GetText(c), "12") << box;
  }
}

}  // namespace
}  // namespace velquist
