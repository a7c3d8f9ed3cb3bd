#include <gtest/gtest.h>

#include "fixture.h"
#include "ui/main_window_def.h"

namespace velquist {
namespace {

using testing::ProgramTest;
namespace n = names;

class MainWindowTest : public ProgramTest {
 protected:
  MainWindowTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
  }
};

TEST_F(MainWindowTest, ControlsLieWhereTheLayoutPutsThem) {
  struct Row {
    std::string name;
    Rect rect;
    const char* caption;
  };
  const Row rows[] = {
      {n::kCasePicture, {64, 8, 168, 168}, ""},
      {n::kTimeLabel, {0, 176, 288, 80}, "0.00"},
      {n::kStart, {0, 256, 96, 24}, "开始准备"},
      {n::kAccept, {96, 256, 96, 24}, "接受成绩"},
      {n::kAbandon, {192, 256, 96, 24}, "放弃成绩"},
      {n::kReport, {0, 280, 96, 24}, "生成报告"},
      {n::kReset, {96, 280, 96, 24}, "重置成绩"},
      {n::kExit, {192, 280, 96, 24}, "退出程序"},
      {n::kCountdownCaption, {0, 304, 192, 24}, "请输入计时前倒数多少秒："},
      {n::kCountdownEdit, {192, 304, 96, 20}, nullptr},
      {n::kRevealCaption, {0, 328, 192, 24}, "请输入倒数到多少秒时出现图片："},
      {n::kRevealEdit, {192, 328, 96, 20}, nullptr},
      {n::kRealFrequency,
       {0, 352, 288, 40},
       "模拟实际情况出现概率（勾选则模拟实际还原魔方时遇到某种情况的可能性，为"
       "防"
       "止CPU占用过高，勾选本功能后则会出现所有Case）"},
      {n::kResultLabel, {0, 392, 288, 24}, ""},
      {n::kHintCaption, {0, 416, 56, 40}, "公式提示："},
      {n::kHintEdit, {56, 416, 232, 36}, ""},
      {n::kLinkShop, {0, 456, 208, 24}, "上淘宝买魔方点这里"},
      {n::kLinkGuide, {0, 480, 208, 24}, "kelvaro的淘宝导购站"},
      {n::kLinkForum, {0, 504, 208, 24}, "魔方吧·中国魔方俱乐部"},
      {n::kSetGroup, {208, 456, 80, 68}, "训练项目："},
      {n::kRadioOll, {8, 16, 48, 16}, "OLL"},
      {n::kRadioPll, {8, 40, 48, 16}, "PLL"},
      {n::kPages, {296, 0, 544, 520}, nullptr},
      {n::kOllArea, {0, 0, 520, 1384}, nullptr},
      {n::kOllScroll, {528, 0, 16, 520}, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const ControlId c = Main(r.name);
    ASSERT_NE(c, kNoControl);
    EXPECT_EQ(tk_.GetRect(c), r.rect);
    if (r.caption) {
      EXPECT_EQ(tk_.GetText(c), Gbk(r.caption));
    }
  }
  EXPECT_EQ(tk_.Def(Main(n::kRadioOll)).parent, n::kSetGroup);
  EXPECT_EQ(tk_.Def(Main(n::kOllArea)).parent, n::kPageOll);
  EXPECT_EQ(tk_.GetTextColour(Main(n::kTimeLabel)), colours::kBlue);
  EXPECT_EQ(tk_.Def(Main(n::kTimeLabel)).font.pixel_height, 96);
  const ControlDef& scroll = tk_.Def(Main(n::kOllScroll));
  EXPECT_EQ(std::make_tuple(scroll.min, scroll.max, scroll.line_step,
                            scroll.page_step),
            std::make_tuple(0, 52, 1, 4));
  EXPECT_TRUE(tk_.Def(Main(n::kHintEdit)).read_only);
  EXPECT_TRUE(tk_.Def(Main(n::kCountdownEdit)).digits_only);
  EXPECT_TRUE(tk_.Def(Main(n::kRevealEdit)).digits_only);
}

TEST_F(MainWindowTest, TilesFollowTheGridRule) {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    const std::string s = SetName(set);
    for (int i = 1; i <= CaseCount(set); ++i) {
      SCOPED_TRACE(s + CaseNumberText(i));
      const std::string nn = s + CaseNumberText(i);
      const ControlId tile = Main(n::kTilePrefix + nn);
      const Rect expected = {8 + 168 * ((i - 1) % 3), 8 + 72 * ((i - 1) / 3),
                             168, 72};
      EXPECT_EQ(tk_.GetRect(tile), expected);
      EXPECT_EQ(tk_.Def(tile).parent,
                set == CaseSet::kOll ? n::kOllArea : n::kPagePll);
      EXPECT_EQ(tk_.GetRect(Main(n::kTilePicturePrefix + nn)),
                (Rect{0, 0, 64, 64}));
      EXPECT_EQ(tk_.GetRect(Main(n::kTileLabelPrefix + nn)),
                (Rect{64, 0, 96, 40}));
      EXPECT_EQ(tk_.GetRect(Main(n::kTileCheckPrefix + nn)),
                (Rect{64, 40, 96, 24}));
      EXPECT_EQ(tk_.GetText(Main(n::kTileLabelPrefix + nn)),
                Gbk("出现次数：0\r\n平均成绩：0.00\r\n最快成绩：0.00"));
      EXPECT_EQ(tk_.GetText(Main(n::kTileCheckPrefix + nn)),
                Gbk("不出现此Case"));
    }
  }
  // The last rows end where the layout says.
  EXPECT_EQ(TileRect(57).top + 72, 1376);
  EXPECT_EQ(TileRect(21).top + 72, 512);
}

TEST_F(MainWindowTest, StartsIdleWithTheClientAreaDesigned) {
  EXPECT_EQ(tk_.GetClientSize(p().main_window), std::make_pair(848, 540));
  EXPECT_FALSE(tk_.IsEnabled(Main(n::kAccept)));
  EXPECT_FALSE(tk_.IsEnabled(Main(n::kAbandon)));
  EXPECT_TRUE(tk_.IsEnabled(Main(n::kStart)));
  EXPECT_EQ(tk_.Focus(), Main(n::kStart));
  EXPECT_EQ(tk_.GetTimerPeriod(Main(n::kCountdownTimer)), 0);
  EXPECT_EQ(tk_.GetTimerPeriod(Main(n::kStopwatchTimer)), 0);
  EXPECT_TRUE(tk_.GetPicture(Main(n::kCasePicture)).empty());
  EXPECT_EQ(tk_.GetRect(Main(n::kOllArea)).height, 1384);
}

TEST_F(MainWindowTest, ScrollBarMovesTheOllArea) {
  const ControlId bar = Main(n::kOllScroll);
  const ControlId area = Main(n::kOllArea);
  for (auto [pos, top] :
       {std::pair{1, -18}, {4, -72}, {52, -936}, {80, -936}, {-3, 0}}) {
    tk_.Scroll(bar, pos);
    EXPECT_EQ(tk_.GetRect(area).top, top) << pos;
    EXPECT_EQ(tk_.GetRect(area).left, 0);
  }
}

TEST_F(MainWindowTest, RadioButtonsSwitchPagesAndKeepTheScroll) {
  const ControlId pages = Main(n::kPages);
  tk_.Scroll(Main(n::kOllScroll), 10);
  tk_.Click(Main(n::kRadioPll));
  EXPECT_EQ(tk_.GetPage(pages), 1);
  EXPECT_FALSE(tk_.IsChecked(Main(n::kRadioOll)));
  tk_.Click(Main(n::kRadioOll));
  EXPECT_EQ(tk_.GetPage(pages), 0);
  EXPECT_EQ(tk_.GetRect(Main(n::kOllArea)).top, -180);
  tk_.SetPage(pages, 7);
  EXPECT_EQ(tk_.GetPage(pages), 1);
  tk_.SetPage(pages, -1);
  EXPECT_EQ(tk_.GetPage(pages), 0);
}

TEST_F(MainWindowTest, SecondsBoxesTakeOnlyDigits) {
  for (const std::string& box : {n::kCountdownEdit, n::kRevealEdit}) {
    const ControlId c = Main(box);
    tk_.SetText(c, "");
    tk_.Type(c, "a-.1x2-");
    EXPECT_EQ(tk_.GetText(c), "12") << box;
  }
}

}  // namespace
}  // namespace velquist
