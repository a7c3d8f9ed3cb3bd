/*
 * Checks two training behaviours through the main window. The first is the hidden-hint mode, which
 * holds the formula hint back during an attempt until the stopwatch is stopped. The second is
 * picking which cases may come, by clicking their pictures or check boxes or by the whole-page
 * menu items. Each fixture starts the program on generated case files. A test then drives it by
 * clicks, timer ticks and advancing the toolkit's uptime, and reads back the hint box, the check
 * boxes and the dimming of the pictures.
 */
#include "training/drill_modes.h"

#include <gtest/gtest.h>

#include "core/case_names.h"
#include "fixture.h"
#include "training/case_picking.h"

namespace velquist {
namespace {

using testing::ProgramTest;
class RecallTest : public ProgramTest {
 protected:
  RecallTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
    tk_.Click(Main(names::kRadioPll));
    // Only PLL 17 can come.
    tk_.Click(Main(names::kMenuExcludePage));
    // Excluding the page and then clicking picture 17 includes just that case again, so every draw
    // gives PLL 17.
    tk_.Click(p().tiles[CaseSet::kPll].pictures[17]);
  }
  Text Hint() { return tk_.GetText(Main(names::kHintEdit)); }
};

// Countdown 3, reveal 2: the case shows a second in, the hint only at the
// stop, and it stays through the accept until the next attempt starts.
TEST_F(RecallTest, HintIsKeptBackUntilTheStop) {
  tk_.Click(Main(names::kMenuHideHint));
  // Stale text from before, which starting an attempt must clear.
  tk_.SetText(Main(names::kHintEdit), "an earlier case's hint");
  tk_.Click(Main(names::kStart));
  EXPECT_EQ(Hint(), "");
  tk_.Tick(Main(names::kCountdownTimer));  // the case shows
  EXPECT_EQ(p().attempt.current_case.number, 17);
  EXPECT_NE(tk_.GetPicture(Main(names::kCasePicture)), "");
  EXPECT_EQ(Hint(), "");
  tk_.Tick(Main(names::kCountdownTimer));
  tk_.Tick(Main(names::kCountdownTimer));  // timing
  tk_.Tick(Main(names::kStopwatchTimer));
  EXPECT_EQ(Hint(), "");
  // Advancing the clock by 3000 ms gives the stop a measured time; the hint appears only with that
  // stop.
  tk_.uptime += 3000;
  tk_.Click(Main(names::kStart));  // stop
  EXPECT_EQ(Hint(), "hint PLL 17");
  tk_.uptime += 1000;
  tk_.Click(Main(names::kAccept));
  EXPECT_EQ(Hint(), "hint PLL 17");
  // Accepting keeps the hint; only the next start clears it.
  tk_.Click(Main(names::kStart));
  EXPECT_EQ(Hint(), "");
}

// With the mode off, the hint appears on the same tick as the case.
TEST_F(RecallTest, WithoutItTheHintShowsWithTheCaseAsBefore) {
  tk_.Click(Main(names::kStart));
  tk_.Tick(Main(names::kCountdownTimer));
  EXPECT_EQ(Hint(), "hint PLL 17");
}

// Ticked or unticked mid-attempt, the hint box follows at once.
TEST_F(RecallTest, ChangingItDuringAnAttemptTakesEffectAtOnce) {
  tk_.Click(Main(names::kStart));
  tk_.Tick(Main(names::kCountdownTimer));
  tk_.Click(Main(names::kMenuHideHint));
  EXPECT_EQ(Hint(), "");
  tk_.Click(Main(names::kMenuHideHint));
  EXPECT_EQ(Hint(), "hint PLL 17");
}

class CasePickingTest : public ProgramTest {
 protected:
  CasePickingTest() {
    testing::MakeCaseFiles(dir_.path());
    // Written in GBK, as the program reads its settings file: OLL 5 and PLL 2 start excluded, and
    // the training page is OLL.
    testing::WriteFile(dir_.path() / "OP.ini",
                       Gbk("[训练内容]\r\n训练内容是OLL还是PLL=OLL\r\n"
                           "[不出现的Case]\r\nOLL=5\r\nPLL=2\r\n"));
    Start();
  }
  ControlId Picture(CaseSet set, int number) {
    return p().tiles[set].pictures[number];
  }
  bool Excluded(CaseSet set, int number) {
    return tk_.IsChecked(p().tiles[set].checks[number]);
  }
};

TEST_F(CasePickingTest, ExcludedPicturesAreDimmedFromTheStart) {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll})
    for (int c = 1; c <= CaseCount(set); ++c)
      EXPECT_EQ(tk_.IsDimmed(Picture(set, c)), Excluded(set, c))
          << SetName(set) << c;
  // The loop only proves that the dimming matches the boxes; these two checks pin that the file's
  // exclusions actually reached them.
  EXPECT_TRUE(tk_.IsDimmed(Picture(CaseSet::kOll, 5)));
  EXPECT_TRUE(tk_.IsDimmed(Picture(CaseSet::kPll, 2)));
}

TEST_F(CasePickingTest, PictureClickTogglesItsCaseAndTheBoxDimsThePicture) {
  tk_.Click(Picture(CaseSet::kOll, 9));
  EXPECT_TRUE(Excluded(CaseSet::kOll, 9));
  EXPECT_TRUE(tk_.IsDimmed(Picture(CaseSet::kOll, 9)));
  tk_.Click(Picture(CaseSet::kOll, 9));
  EXPECT_FALSE(Excluded(CaseSet::kOll, 9));
  EXPECT_FALSE(tk_.IsDimmed(Picture(CaseSet::kOll, 9)));
  // The file excluded OLL 5; clicking its box includes it again and lifts the dimming, just as a
  // picture click would.
  tk_.Click(p().tiles[CaseSet::kOll].checks[5]);  // the box itself
  EXPECT_FALSE(tk_.IsDimmed(Picture(CaseSet::kOll, 5)));
}

// The page on view only: the PLL exclusions stay as they were.
TEST_F(CasePickingTest, WholePageOnViewAtOnce) {
  // OLL is on view, so all 57 OLL cases become excluded, while PLL keeps case 1 included and case
  // 2 excluded.
  tk_.Click(Main(names::kMenuExcludePage));
  for (int c = 1; c <= 57; ++c) {
    EXPECT_TRUE(Excluded(CaseSet::kOll, c));
    EXPECT_TRUE(tk_.IsDimmed(Picture(CaseSet::kOll, c)));
  }
  EXPECT_FALSE(Excluded(CaseSet::kPll, 1));
  EXPECT_TRUE(Excluded(CaseSet::kPll, 2));
  tk_.Click(Main(names::kMenuIncludePage));
  for (int c = 1; c <= 57; ++c) EXPECT_FALSE(Excluded(CaseSet::kOll, c));
  // After switching to PLL, the include item acts on PLL and clears the exclusion the file set.
  tk_.Click(Main(names::kRadioPll));
  tk_.Click(Main(names::kMenuIncludePage));
  EXPECT_FALSE(Excluded(CaseSet::kPll, 2));
  EXPECT_FALSE(tk_.IsDimmed(Picture(CaseSet::kPll, 2)));
}

TEST_F(CasePickingTest, EachPictureNamesItsCase) {
  EXPECT_EQ(tk_.ToolTip(Picture(CaseSet::kOll, 27)),
            Gbk("OLL 27 小鱼\nhint OLL 27\n（单击图片：出现／不出现此Case）"));
  EXPECT_EQ(tk_.ToolTip(Picture(CaseSet::kPll, 17)),
            Gbk("PLL Ua\nhint PLL 17\n（单击图片：出现／不出现此Case）"));
  // The tooltip shows the number unpadded, as in OLL 1, and takes the name from CaseName.
  EXPECT_EQ(tk_.ToolTip(Picture(CaseSet::kOll, 1)),
            Gbk("OLL 1 ") + CaseName(CaseSet::kOll, 1) +
                Gbk("\nhint OLL 1\n（单击图片：出现／不出现此Case）"));
}

}  // namespace
}  // namespace velquist
