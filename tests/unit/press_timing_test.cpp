// The start button at the keyboard and the mouse: the press is the start and
// the stop, its own timestamp is the stop time, a held key clicks once, and
// a key right after the stop cannot accept or abandon the time.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fixture.h"
#include "results/accept.h"
#include "toolkit/input_time.h"
#include "training/practice_cycle.h"

namespace velquist {
namespace {

using testing::ProgramTest;

constexpr int kSpace = ' ';

class PressTimingTest : public ProgramTest {
 protected:
  PressTimingTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
    tk_.SetChecked(p().main.radio_oll, true);
    SetSeconds("0", "0");
  }
  void SetSeconds(const Text& countdown, const Text& reveal) {
    tk_.SetText(p().main.countdown_edit, countdown);
    tk_.SetText(p().main.reveal_edit, reveal);
  }
  bool Timing() { return tk_.GetTimerPeriod(p().main.stopwatch_timer) > 0; }
  bool CountingDown() {
    return tk_.GetTimerPeriod(p().main.countdown_timer) > 0;
  }
  // Starts timing without a countdown at `at` on the counter.
  void StartTimingAt(uint32_t at) {
    tk_.uptime = at;
    tk_.Click(p().main.start);
    ASSERT_TRUE(Timing());
    ASSERT_EQ(p().attempt.start_tick, at);
  }
  int Recorded() {
    int n = 0;
    for (const Text& r : p().score_book) n += r.empty() ? 0 : 1;
    return n;
  }
};

// The stop time is the press's own timestamp when it is on the counter's
// clock (not ahead of it, at most a second behind); otherwise the counter
// when the stop is handled.
TEST_F(PressTimingTest, StopTakesThePressTimeWhenItCanBeTrusted) {
  struct Row {
    const char* what;
    uint32_t start;
    std::optional<uint32_t> pressed;
    uint32_t handled;
    int32_t expected;
  };
  const Row rows[] = {
      {"handled 200 ms late", 1000, 3000, 3200, 2000},
      {"handled at once", 1000, 3000, 3000, 2000},
      {"exactly a second late", 1000, 3000, 4000, 2000},
      {"no timestamp", 1000, std::nullopt, 3200, 2200},
      {"stamp over a second old", 1000, 2199, 3200, 2200},
      {"stamp ahead of the counter", 1000, 3201, 3200, 2200},
      {"another clock", 1000, 0x80000000u, 3200, 2200},
      {"across the counter's wrap", 0xFFFFFF00u, 0x100u, 0x180u, 0x200},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Start();
    tk_.SetChecked(p().main.radio_oll, true);
    SetSeconds("0", "0");
    StartTimingAt(r.start);
    tk_.uptime = r.handled;
    tk_.MousePress(p().main.start, r.pressed);
    EXPECT_FALSE(Timing());
    EXPECT_EQ(p().attempt.pending_result, r.expected);
    EXPECT_EQ(tk_.GetText(p().main.time_label), TimeText(r.expected));
  }
}

TEST_F(PressTimingTest, PressStartsAndStopsAndTheReleaseDoesNothingMore) {
  // Mouse: the attempt starts as the button goes down.
  tk_.uptime = 500;
  tk_.MousePress(p().main.start, 480);
  EXPECT_TRUE(Timing());
  // The start is read after the draw, when the case is on screen.
  EXPECT_EQ(p().attempt.start_tick, 500u);
  tk_.uptime = 700;
  tk_.MouseRelease(p().main.start);
  EXPECT_TRUE(Timing());

  // A press held 300 ms at the stop records the press.
  tk_.uptime = 2010;
  tk_.MousePress(p().main.start, 2000);
  tk_.uptime = 2300;
  tk_.MouseRelease(p().main.start);
  EXPECT_EQ(p().attempt.pending_result, 1500);
  EXPECT_EQ(tk_.Focus(), p().main.accept);
  EXPECT_TRUE(tk_.IsEnabled(p().main.accept));
  EXPECT_EQ(Recorded(), 0);

  // Keyboard, with a countdown: Space on the focused start button starts it.
  tk_.Click(p().main.abandon);
  ASSERT_EQ(tk_.Focus(), p().main.start);
  SetSeconds("2", "1");
  tk_.PressKey(kSpace, 3000);
  EXPECT_TRUE(CountingDown());
  tk_.ReleaseKey(kSpace);
  EXPECT_TRUE(CountingDown());
}

TEST_F(PressTimingTest, HeldSpaceClicksOnce) {
  tk_.SetFocus(p().main.start);
  tk_.uptime = 1000;
  tk_.PressKey(kSpace, 1000);
  ASSERT_TRUE(Timing());
  // Held at the start: the platform's repeats, and presses of a key that is
  // still down, do nothing.
  for (uint32_t t = 1600; t < 4000; t += 40) {
    tk_.uptime = t;
    tk_.PressKey(kSpace, t, /*repeat=*/true);
    tk_.PressKey(kSpace, t);
  }
  tk_.ReleaseKey(kSpace);
  EXPECT_TRUE(Timing());

  // Held 3 s at the stop: one stop and nothing else, though the focus moves
  // to accept.
  tk_.uptime = 5000;
  tk_.PressKey(kSpace, 5000);
  ASSERT_FALSE(Timing());
  ASSERT_EQ(tk_.Focus(), p().main.accept);
  for (uint32_t t = 5600; t < 8000; t += 40) {
    tk_.uptime = t;
    tk_.PressKey(kSpace, t, /*repeat=*/true);
  }
  tk_.uptime = 8000;
  tk_.ReleaseKey(kSpace);
  EXPECT_EQ(p().attempt.pending_result, 4000);
  EXPECT_TRUE(tk_.IsEnabled(p().main.accept));
  EXPECT_EQ(Recorded(), 0);
  EXPECT_FALSE(Timing());
}

TEST_F(PressTimingTest, SpaceDuringTheCountdownDoesNothing) {
  SetSeconds("3", "2");
  tk_.SetFocus(p().main.start);
  tk_.PressKey(kSpace, 0);
  tk_.ReleaseKey(kSpace);
  ASSERT_TRUE(CountingDown());
  // The start button is off, and the focus has gone to no other control.
  EXPECT_EQ(tk_.Focus(), kNoControl);
  const Text time = tk_.GetText(p().main.time_label);
  for (int i = 0; i < 3; ++i) {
    tk_.PressKey(kSpace, 100 + i);
    tk_.ReleaseKey(kSpace);
  }
  EXPECT_TRUE(CountingDown());
  EXPECT_EQ(tk_.GetText(p().main.time_label), time);
  EXPECT_EQ(tk_.LastWindow("StatisticsWindow"), kNoWindow);
  for (int i = 0; i < 3; ++i) tk_.Tick(p().main.countdown_timer);
  EXPECT_TRUE(Timing());
  EXPECT_EQ(tk_.Focus(), p().main.start);
}

// For 300 ms after the stop, a key press on accept or abandon is taken for
// a bounce or a double tap; the mouse always counts, and so does a key after.
TEST_F(PressTimingTest, AcceptAndAbandonIgnoreKeysRightAfterTheStop) {
  struct Row {
    std::string button;
    bool keyboard;
    uint32_t after_stop;  // when the key or mouse button went down
    bool acts;
  };
  const Row rows[] = {
      {names::kAccept, true, 0, false},   {names::kAccept, true, 120, false},
      {names::kAccept, true, 299, false}, {names::kAccept, true, 300, true},
      {names::kAccept, false, 50, true},  {names::kAbandon, true, 150, false},
      {names::kAbandon, true, 450, true}, {names::kAbandon, false, 0, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.button + (r.keyboard ? " key " : " mouse ") +
                 std::to_string(r.after_stop));
    Start();
    tk_.SetChecked(p().main.radio_oll, true);
    SetSeconds("0", "0");
    // Earlier rows' accepted times come back from the recovery copy.
    const std::vector<Text> book_before = p().score_book;
    StartTimingAt(1000);
    tk_.uptime = 3000;
    tk_.MousePress(p().main.start, 3000);
    ASSERT_EQ(p().attempt.pending_result, 2000);
    const ControlId button = Main(r.button);
    const uint32_t down = 3000 + r.after_stop;
    // Released well after the guard: the press is what counts.
    tk_.uptime = down + 400;
    if (r.keyboard) {
      tk_.SetFocus(button);
      tk_.PressKey(kSpace, down);
      tk_.ReleaseKey(kSpace);
    } else {
      tk_.MousePress(button, down);
      tk_.MouseRelease(button);
    }
    const bool idle = tk_.IsEnabled(p().main.start);
    EXPECT_EQ(idle, r.acts);
    if (r.button == names::kAccept) {
      EXPECT_EQ(p().score_book != book_before, r.acts);
    }
    if (!r.acts) {
      // Ignored, not lost: the next key press after the guard works.
      tk_.uptime = 3500;
      tk_.PressKey(kSpace, 3500);
      tk_.ReleaseKey(kSpace);
      EXPECT_TRUE(tk_.IsEnabled(p().main.start));
    }
  }
}

// Countdown 0, a quick double tap and a third tap: the second tap stops at
// its press, the third cannot store the time as the case's best.
TEST_F(PressTimingTest, TripleTapLeavesTheTimePending) {
  tk_.SetFocus(p().main.start);
  tk_.uptime = 1000;
  tk_.PressKey(kSpace, 1000);
  tk_.ReleaseKey(kSpace);
  tk_.uptime = 1060;
  tk_.PressKey(kSpace, 1050);
  tk_.ReleaseKey(kSpace);
  EXPECT_EQ(p().attempt.pending_result, 50);
  tk_.uptime = 1150;
  tk_.PressKey(kSpace, 1140);
  tk_.ReleaseKey(kSpace);
  EXPECT_EQ(Recorded(), 0);
  EXPECT_TRUE(tk_.IsEnabled(p().main.accept));
  EXPECT_EQ(p().attempt.pending_result, 50);
}

// A press from before the stopwatch started (queued while the countdown's
// last tick ran) cannot end the solve.
TEST_F(PressTimingTest, PressFromBeforeTheStartDoesNotStop) {
  StartTimingAt(5000);
  tk_.uptime = 5005;
  tk_.MousePress(p().main.start, 4998);
  EXPECT_TRUE(Timing());
  tk_.uptime = 6000;
  tk_.MousePress(p().main.start, 5990);
  EXPECT_EQ(p().attempt.pending_result, 990);
}

// The stop does not wait for the exclusion guard: with a set all excluded
// during timing it still stops, with the press's time.
TEST_F(PressTimingTest, AllExcludedDuringTimingStillStops) {
  StartTimingAt(1000);
  for (int n = 1; n <= CaseCount(CaseSet::kPll); ++n)
    tk_.SetChecked(p().tiles[CaseSet::kPll].checks[n], true);
  tk_.uptime = 3900;
  tk_.MousePress(p().main.start, 3900);
  EXPECT_FALSE(Timing());
  EXPECT_EQ(p().attempt.pending_result, 2900);
  EXPECT_TRUE(tk_.messages.empty());
}

TEST(InputTimeTest, FallsBackToTheCounterOutsideInput) {
  MemoryToolkit tk;
  tk.uptime = 777;
  EXPECT_EQ(InputTimeMs(tk), 777u);
}

}  // namespace
}  // namespace velquist
