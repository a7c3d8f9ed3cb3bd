#include "training/practice_cycle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixture.h"

namespace velquist {
namespace {

using testing::ProgramTest;

class PracticeCycleTest : public ProgramTest {
 protected:
  PracticeCycleTest() {
    testing::MakeCaseFiles(dir_.path());
    Start();
    tk_.SetChecked(p().main.radio_oll, true);
    // Every event the draw lets run stands for a millisecond of drawing, so
    // a test sees whether the draw was timed.
    tk_.on_process_events = [this] {
      ++tk_.uptime;
      if (during_events) during_events();
    };
  }

  void SetSeconds(const Text& countdown, const Text& reveal) {
    tk_.SetText(p().main.countdown_edit, countdown);
    tk_.SetText(p().main.reveal_edit, reveal);
  }
  void ClickStart() { tk_.Click(p().main.start); }
  bool CountingDown() {
    return tk_.GetTimerPeriod(p().main.countdown_timer) > 0;
  }
  bool Timing() { return tk_.GetTimerPeriod(p().main.stopwatch_timer) > 0; }
  Text TimeShown() { return tk_.GetText(p().main.time_label); }
  Bytes PictureShown() { return tk_.GetPicture(p().main.case_picture); }
  void ExcludeAll(CaseSet set, bool excluded = true) {
    for (int i = 1; i <= CaseCount(set); ++i)
      tk_.SetChecked(p().tiles[set].checks[i], excluded);
  }
  // What accepting or abandoning leaves behind (the results side does it).
  void BackToIdle() {
    tk_.SetEnabled(p().main.start, true);
    tk_.SetEnabled(p().main.accept, false);
    tk_.SetEnabled(p().main.abandon, false);
    tk_.SetText(p().main.time_label, "0.00");
    tk_.SetPicture(p().main.case_picture, "");
    tk_.SetFocus(p().main.start);
  }

  // The controls that tell the cycle's states apart, in one line.
  std::string Controls() {
    const MainControls& c = p().main;
    auto on = [&](ControlId id) { return tk_.IsEnabled(id) ? "on" : "off"; };
    std::string focus = tk_.Focus() == kNoControl ? "window" : "?";
    for (auto [id, name] : {std::pair{c.start, "start"},
                            {c.accept, "accept"},
                            {c.abandon, "abandon"},
                            {c.reveal_edit, "reveal"}})
      if (tk_.Focus() == id) focus = name;
    return GbkToUtf8(tk_.GetText(c.start)) + " start:" + on(c.start) +
           " accept:" + on(c.accept) + " abandon:" + on(c.abandon) +
           " radios:" + on(c.radio_oll) + "/" + on(c.radio_pll) +
           " timers:" + std::to_string(tk_.GetTimerPeriod(c.countdown_timer)) +
           "/" + std::to_string(tk_.GetTimerPeriod(c.stopwatch_timer)) +
           " focus:" + focus;
  }

  std::function<void()> during_events;
};

// The time label after the click and after each countdown tick, up to the
// start of timing; "*" marks the step in which the case was drawn.
TEST_F(PracticeCycleTest, CountdownTimelines) {
  struct Row {
    const char* countdown;
    const char* reveal;
    std::vector<std::string> steps;
  };
  const Row rows[] = {
      {"3", "2", {"3", "*2", "1", "0.00"}},
      {"3", "5", {"*3", "2", "1", "0.00"}},
      {"3", "3", {"*3", "2", "1", "0.00"}},
      {"3", "0", {"3", "2", "1", "*0.00"}},
      {"1", "0", {"1", "*0.00"}},
      {"0", "2", {"*0.00"}},
      {"", "2", {"*0.00"}},
      {"ab", "2", {"*0.00"}},
      {"-4", "-9", {"0.00"}},
      {"03", "2", {"03", "*2", "1", "0.00"}},
      {"5", "03", {"5", "4", "3", "2", "1", "0.00"}},
      {"3", " 2", {"3", "2", "1", "0.00"}},
      {"3", "", {"3", "2", "1", "0.00"}},
      {"3", "-1", {"3", "2", "1", "0.00"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.countdown) + " / " + r.reveal);
    Start();
    tk_.uptime = 5000;
    SetSeconds(r.countdown, r.reveal);
    bool drew = false;
    during_events = [&] { drew = true; };
    std::vector<std::string> steps;
    auto step = [&] {
      steps.push_back((drew ? "*" : "") + TimeShown());
      drew = false;
    };
    ClickStart();
    step();
    for (int i = 0; i < 10 && CountingDown(); ++i) {
      tk_.uptime += 1000;
      tk_.Tick(p().main.countdown_timer);
      step();
    }
    during_events = nullptr;
    EXPECT_EQ(steps, r.steps);
    EXPECT_TRUE(Timing());
    // The draw's own time is never timed.
    EXPECT_EQ(p().attempt.start_tick, tk_.uptime);
    EXPECT_EQ(PictureShown().empty(), !p().attempt.drew_case);
  }
}

TEST_F(PracticeCycleTest, PictureComesJustBeforeTheNumberOfItsTick) {
  SetSeconds("3", "2");
  std::vector<Text> label_at_draw;
  during_events = [&] {
    if (label_at_draw.empty()) label_at_draw.push_back(TimeShown());
  };
  ClickStart();
  EXPECT_TRUE(label_at_draw.empty());
  tk_.Tick(p().main.countdown_timer);
  EXPECT_EQ(label_at_draw, std::vector<Text>{"3"});
  EXPECT_EQ(TimeShown(), "2");
  EXPECT_EQ(PictureShown(),
            tk_.GetPicture(p().tiles[p().attempt.current_case.set]
                               .pictures[p().attempt.current_case.number]));
}

TEST_F(PracticeCycleTest, ControlsThroughAWholeAttempt) {
  const std::string idle =
      "开始准备 start:on accept:off abandon:off radios:on/on timers:0/0 "
      "focus:start";
  EXPECT_EQ(Controls(), idle);
  tk_.SetText(p().main.result_label, Gbk("上次的比较"));
  SetSeconds("2", "1");
  ClickStart();
  // No control that a Space or an Enter would work holds the focus.
  EXPECT_EQ(Controls(),
            "即将开始 start:off accept:off abandon:off radios:off/off "
            "timers:1000/0 focus:window");
  EXPECT_EQ(tk_.GetText(p().main.result_label), "");
  // The countdown leaves the focus where the user put it.
  tk_.SetFocus(p().main.reveal_edit);
  tk_.Tick(p().main.countdown_timer);
  EXPECT_EQ(Controls(),
            "即将开始 start:off accept:off abandon:off radios:off/off "
            "timers:1000/0 focus:reveal");
  tk_.uptime = 70000;
  tk_.Tick(p().main.countdown_timer);
  EXPECT_EQ(Controls(),
            "停止计时 start:on accept:off abandon:off radios:off/off "
            "timers:0/10 focus:start");
  EXPECT_EQ(TimeShown(), "0.00");
  tk_.uptime = 71234;
  tk_.Tick(p().main.stopwatch_timer);
  EXPECT_EQ(TimeShown(), "1.23");
  EXPECT_EQ(p().attempt.elapsed_ms, 1234);
  tk_.uptime = 72999;
  ClickStart();
  EXPECT_EQ(Controls(),
            "开始准备 start:off accept:on abandon:on radios:on/on timers:0/0 "
            "focus:accept");
  EXPECT_EQ(TimeShown(), "2.99");
  EXPECT_EQ(p().attempt.pending_result, 2999);
  EXPECT_EQ(p().attempt.elapsed_ms, 0);

  // Without a countdown timing starts at the click.
  BackToIdle();
  SetSeconds("0", "2");
  ClickStart();
  EXPECT_EQ(Controls(),
            "停止计时 start:on accept:off abandon:off radios:off/off "
            "timers:0/10 focus:start");
}

TEST_F(PracticeCycleTest, StopFreezesTheTimeOnTheCounter) {
  struct Row {
    uint32_t start;
    uint32_t stop;
    int32_t ms;
    const char* shown;
  };
  const Row rows[] = {
      {1000, 7789, 6789, "6.78"},
      {0xFFFFF000u, 0xFFFFF000u + 6789u, 6789, "6.78"},  // counter wraps
      {0xFFFFFFFFu, 0, 1, "0.00"},
      {400, 400, 0, "0.00"},
      {10, 10 + 599999, 599999, "599.99"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.start);
    Start();
    SetSeconds("0", "0");
    // The draw lets events run; keep the counter still here.
    tk_.on_process_events = nullptr;
    tk_.uptime = r.start;
    ClickStart();
    ASSERT_TRUE(Timing());
    // Ticks only refresh the display: a late or missing one changes nothing.
    tk_.uptime = r.start + 3u;
    tk_.Tick(p().main.stopwatch_timer);
    tk_.uptime = r.stop;
    ClickStart();
    EXPECT_EQ(p().attempt.pending_result, r.ms);
    EXPECT_EQ(TimeShown(), r.shown);
  }
}

TEST_F(PracticeCycleTest, ExclusionGuardRefusesWhileASetIsAllExcluded) {
  const Text title = Gbk("温馨提示");
  const Text oll_text = Gbk("不可以让所有的OLL都不出现哦，这样会程序出错的。");
  const Text pll_text = Gbk("不可以让所有的PLL都不出现哦，这样会程序出错的。");
  tk_.on_process_events = nullptr;
  const std::string idle = Controls();

  // Refused even for the other set, and in the real-frequency mode that
  // ignores exclusions.
  tk_.Click(p().main.radio_pll);
  tk_.SetChecked(p().main.real_frequency, true);
  ExcludeAll(CaseSet::kOll);
  ClickStart();
  ASSERT_EQ(tk_.messages.size(), 1u);
  EXPECT_EQ(tk_.messages[0].text, oll_text);
  EXPECT_EQ(tk_.messages[0].title, title);
  EXPECT_EQ(tk_.messages[0].kind, MessageKind::kError);
  EXPECT_EQ(Controls(), idle);
  EXPECT_EQ(p().attempt.current_case.number, 0);

  ExcludeAll(CaseSet::kOll, false);
  ExcludeAll(CaseSet::kPll);
  tk_.Click(p().main.radio_oll);
  ClickStart();
  ASSERT_EQ(tk_.messages.size(), 2u);
  EXPECT_EQ(tk_.messages[1].text, pll_text);
  EXPECT_EQ(Controls(), idle);

  // One included case is enough.
  tk_.SetChecked(p().tiles[CaseSet::kPll].checks[21], false);
  SetSeconds("0", "0");
  ClickStart();
  ASSERT_TRUE(Timing());

  // A stop is never refused: the solve is over whatever the boxes say.
  ExcludeAll(CaseSet::kOll);
  tk_.uptime += 5000;
  ClickStart();
  EXPECT_EQ(tk_.messages.size(), 2u);
  EXPECT_FALSE(Timing());
  EXPECT_EQ(p().attempt.pending_result, 5000);
}

TEST_F(PracticeCycleTest, TimeWithoutACaseCanOnlyBeAbandoned) {
  // An attempt that shows a case may be accepted.
  SetSeconds("3", "2");
  ClickStart();
  for (int i = 0; i < 3; ++i) tk_.Tick(p().main.countdown_timer);
  ClickStart();
  const CaseRef shown = p().attempt.current_case;
  ASSERT_NE(shown.number, 0);
  EXPECT_TRUE(tk_.IsEnabled(p().main.accept));
  const Text hint = tk_.GetText(p().main.hint_edit);

  // The next one never reaches a case: its time must not go to the last one.
  BackToIdle();
  SetSeconds("5", "03");
  ClickStart();
  for (int i = 0; i < 5; ++i) tk_.Tick(p().main.countdown_timer);
  ASSERT_TRUE(Timing());
  EXPECT_TRUE(PictureShown().empty());
  EXPECT_EQ(tk_.GetText(p().main.hint_edit), hint);
  EXPECT_EQ(p().attempt.current_case, shown);
  EXPECT_FALSE(p().attempt.drew_case);
  tk_.uptime += 2500;
  ClickStart();
  EXPECT_EQ(p().attempt.pending_result, 2500);
  EXPECT_EQ(Controls(),
            "开始准备 start:off accept:off abandon:on radios:on/on "
            "timers:0/0 focus:abandon");
}

TEST_F(PracticeCycleTest, FirstAttemptWithoutACaseCanOnlyBeAbandoned) {
  SetSeconds("2", "x");
  ClickStart();
  tk_.Tick(p().main.countdown_timer);
  tk_.Tick(p().main.countdown_timer);
  ClickStart();
  EXPECT_EQ(p().attempt.current_case.number, 0);
  EXPECT_FALSE(tk_.IsEnabled(p().main.accept));
  EXPECT_TRUE(tk_.IsEnabled(p().main.abandon));
}

TEST_F(PracticeCycleTest, RevealChangedDuringTheCountdownDrawsAgain) {
  SetSeconds("5", "4");
  ClickStart();
  tk_.Tick(p().main.countdown_timer);
  const CaseRef first = p().attempt.current_case;
  ASSERT_EQ(first.set, CaseSet::kOll);
  // Excluding the first case makes the second draw differ.
  tk_.SetChecked(p().tiles[CaseSet::kOll].checks[first.number], true);
  tk_.SetText(p().main.reveal_edit, "2");
  tk_.Tick(p().main.countdown_timer);
  EXPECT_EQ(p().attempt.current_case, first);
  tk_.Tick(p().main.countdown_timer);
  const CaseRef second = p().attempt.current_case;
  EXPECT_NE(second, first);
  EXPECT_EQ(PictureShown(), "OLL" + CaseNumberText(second.number));
  EXPECT_EQ(tk_.GetText(p().main.hint_edit),
            "hint OLL " + std::to_string(second.number));
}

TEST_F(PracticeCycleTest, SetAllExcludedDuringTheCountdownStillShowsACase) {
  SetSeconds("3", "2");
  tk_.uptime = 0;
  tk_.on_process_events = nullptr;
  ClickStart();
  ExcludeAll(CaseSet::kOll);
  tk_.Tick(p().main.countdown_timer);
  // Drawn from the whole set: seed 0 gives 1 + 38 mod 57.
  EXPECT_EQ(p().attempt.current_case, (CaseRef{CaseSet::kOll, 39}));
  EXPECT_EQ(PictureShown(), "OLL39");
}

TEST_F(PracticeCycleTest, ClickDuringTheDrawCannotStopAnUnstartedStopwatch) {
  SetSeconds("0", "0");
  tk_.uptime = 1000;
  during_events = [&] { ClickStart(); };
  ClickStart();
  during_events = nullptr;
  ASSERT_TRUE(Timing());
  EXPECT_EQ(tk_.GetText(p().main.start), Gbk("停止计时"));
  EXPECT_TRUE(tk_.IsEnabled(p().main.start));
  EXPECT_EQ(p().attempt.pending_result, 0);
  EXPECT_EQ(p().attempt.start_tick, 1000u + 78u);
}

TEST_F(PracticeCycleTest, StopIsNotDelayedByEventsWaitingDuringTheGuard) {
  SetSeconds("0", "0");
  ClickStart();
  // With boxes checked the guard looks at several of them; nothing queued
  // (each event here costs a millisecond) may run before the clock is read.
  for (int n = 1; n <= 40; ++n)
    tk_.SetChecked(p().tiles[CaseSet::kOll].checks[n], true);
  tk_.uptime += 4000;
  during_events = [&] { ClickStart(); };
  ClickStart();
  during_events = nullptr;
  EXPECT_EQ(p().attempt.pending_result, 4000);
  EXPECT_EQ(tk_.GetText(p().main.start), Gbk("开始准备"));
  EXPECT_TRUE(tk_.IsEnabled(p().main.accept));
}

}  // namespace
}  // namespace velquist
