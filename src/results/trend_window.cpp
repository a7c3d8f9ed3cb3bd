#include "results/trend_window.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/case_names.h"
#include "program/program_actions.h"
#include "results/score_book.h"
#include "results/trend.h"
#include "results/trend_chart.h"
#include "results/undo.h"
#include "ui/control_names.h"

namespace velquist {

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 520;
constexpr int kPanelWidth = 184;     // the figures, the times and the buttons
constexpr int kTimesTop = 216;       // the list of times, below the figures
constexpr int kTimesBottomGap = 72;  // room for the two buttons below it
// Narrower than this, the chart has too few columns to read.
constexpr int kNarrowestWidth = 560;
// The main window's left column: the case picture, the time, the buttons.
constexpr int kMainTimerColumnWidth = 288;

// Chooser item i is the case of RecordIndex i + 1: OLL 1-57, then PLL 1-21.
CaseRef CaseOfItem(int item) {
  return item < kOllCount ? CaseRef{CaseSet::kOll, item + 1}
                          : CaseRef{CaseSet::kPll, item - kOllCount + 1};
}

Text OptionalCentiText(std::optional<int32_t> hundredths) {
  return hundredths ? CentiText(*hundredths) : Gbk("暂无");
}

// Best of the running averages, in hundredths truncated like the others.
std::optional<int32_t> BestAverage(const std::vector<double>& averages) {
  if (averages.empty()) return std::nullopt;
  const double best = *std::min_element(averages.begin(), averages.end());
  // The averages are sums of whole milliseconds over 3 or 10: the small
  // nudge keeps 1230 ms from reading 1229.9999 and showing 1.22.
  return static_cast<int32_t>(best / 10 + (best >= 0 ? 1e-9 : -1e-9));
}

// The figures of a case's series: the tile's three (from the same entries
// the tile reads) and the latest and best averages.
Text FiguresText(CaseSet set, int number, const TrendSeries& series) {
  const std::vector<int32_t>& times = series.times;
  RecordTotals totals;
  totals.count = static_cast<int64_t>(times.size());
  for (int32_t t : times) totals.sum += t;
  if (!times.empty())
    totals.min = *std::min_element(times.begin(), times.end());
  const CaseSummary s = SummaryOfTotals(totals);
  const Text crlf = "\r\n";
  Text t = CaseTitle(set, number) + crlf + crlf;
  t += Gbk("出现次数：") + IntToText(s.count) + crlf;
  t += Gbk("平均成绩：") + CentiText(s.average) + crlf;
  t += Gbk("最快成绩：") + CentiText(s.best) + crlf + crlf;
  t += Gbk("最近ao5：") + OptionalCentiText(LatestAverage(times, 5)) + crlf;
  t += Gbk("最近ao12：") + OptionalCentiText(LatestAverage(times, 12)) + crlf;
  t += Gbk("最快ao5：") + OptionalCentiText(BestAverage(series.ao5)) + crlf;
  t += Gbk("最快ao12：") + OptionalCentiText(BestAverage(series.ao12));
  return t;
}

struct TrendState {
  WindowId window = kNoWindow;
  ControlId chooser = kNoControl;
  ControlId follow = kNoControl;
  ControlId chart = kNoControl;
  ControlId figures = kNoControl;
  ControlId times = kNoControl;
  ControlId remove = kNoControl;
  ControlId close = kNoControl;
  int item = 0;
  // The shown case's series, shared with the list that reads its lines.
  std::shared_ptr<const TrendSeries> series =
      std::make_shared<const TrendSeries>();
  // The chart as last fitted to the control, without the selected point.
  ChartData chart_data;
  // The number of times of each case, for the chooser's items.
  std::vector<int64_t> counts;
};

void ShowCounts(Program& p, const TrendState& s) {
  p.tk.SetRows(s.chooser, kCaseCount, [counts = s.counts](int i) {
    const CaseRef c = CaseOfItem(i);
    return CaseTitle(c.set, c.number) + " (" +
           IntToText(static_cast<int32_t>(counts[i])) + ")";
  });
}

// The chart with the list's selected time ringed, and the delete button
// enabled when a time is selected.
void ShowSelection(Program& p, const TrendState& s) {
  const int row = p.tk.ListSelected(s.times);
  const std::vector<int32_t>& times = s.series->times;
  const bool selected = row >= 0 && row < static_cast<int64_t>(times.size());
  ChartData d = s.chart_data;
  if (selected && d.message.empty()) {
    d.has_mark = true;
    d.mark = {static_cast<double>(row + 1), times[row] / 1000.0};
  }
  p.tk.SetChart(s.chart, d);
  p.tk.SetEnabled(s.remove, selected);
}

void SendChart(Program& p, TrendState& s) {
  const Rect r = p.tk.GetRect(s.chart);
  s.chart_data = TrendChart(*s.series, ChartPlotArea(r.width, r.height).width);
  ShowSelection(p, s);
  p.tk.SetToolTip(s.chart, TrendTip(*s.series));
}

// Reads the shown case's record afresh and redraws everything.
void ShowCase(Program& p, TrendState& s) {
  const CaseRef c = CaseOfItem(s.item);
  const Text& record = p.score_book.Record(c.set, c.number);
  auto series = std::make_shared<const TrendSeries>(MakeTrendSeries(record));
  s.series = series;
  p.tk.SetText(s.figures, FiguresText(c.set, c.number, *series));
  p.tk.SetRows(s.times, static_cast<int>(series->times.size()),
               [series](int i) { return TrendRowText(*series, i); });
  SendChart(p, s);
}

// Shows another case, with no time selected.
void SwitchCase(Program& p, TrendState& s, int item) {
  s.item = item;
  p.tk.ListSelect(s.chooser, item);
  p.tk.ListSelect(s.times, -1);
  ShowCase(p, s);
}

// Asks, then deletes the selected time; the next one (or the new last one)
// is selected then, so a run of mis-taps goes one key at a time.
void DeleteSelected(Program& p, TrendState& s) {
  const int row = p.tk.ListSelected(s.times);
  const std::shared_ptr<const TrendSeries> series = s.series;
  if (row < 0 || row >= static_cast<int64_t>(series->times.size())) return;
  const CaseRef c = CaseOfItem(s.item);
  const Text question = Gbk("删除") + CaseTitle(c.set, c.number) + Gbk("的第") +
                        IntToText(row + 1) + Gbk("次成绩") +
                        TimeText(series->times[row]) + Gbk("秒吗？");
  if (p.tk.MessageBox(question, MessageKind::kQuestion, Gbk("请确认")) !=
      Answer::kYes)
    return;
  // The window may have closed meanwhile with the main window.
  if (p.trend_window != s.window || !DeleteTime(p, c, row)) return;
  const int left = static_cast<int>(s.series->times.size());
  if (p.tk.ListSelected(s.times) < 0 && left > 0) {
    p.tk.ListSelect(s.times, left - 1);
    ShowSelection(p, s);
  }
}

// The chart takes what the panel on its right leaves.
void LayOut(Program& p, TrendState& s) {
  const auto [width, height] = p.tk.GetClientSize(s.window);
  const int panel_left = width - kPanelWidth - 8;
  p.tk.SetRect(s.chart, {8, 40, std::max(0, width - kPanelWidth - 24),
                         std::max(0, height - 48)});
  auto move = [&p](ControlId c, int left, int top) {
    Rect r = p.tk.GetRect(c);
    r.left = left;
    r.top = top;
    p.tk.SetRect(c, r);
  };
  move(s.figures, panel_left, 40);
  p.tk.SetRect(s.times, {panel_left, kTimesTop, kPanelWidth,
                         std::max(0, height - kTimesTop - kTimesBottomGap)});
  move(s.remove, panel_left, height - kTimesBottomGap + 8);
  move(s.close, width - 8 - p.tk.GetRect(s.close).width,
       height - 8 - p.tk.GetRect(s.close).height);
  SendChart(p, s);
}

// The main window's attempt column (picture, time, buttons) on the screen.
Rect TimerColumn(Program& p) {
  const Rect main = p.tk.GetWindowRect(p.main_window);
  const auto [client_width, client_height] = p.tk.GetClientSize(p.main_window);
  const int side = std::max(0, (main.width - client_width) / 2);
  const int top = std::max(0, main.height - client_height - side);
  return {main.left + side, main.top + top, kMainTimerColumnWidth,
          client_height};
}

void PlaceBesideMainWindow(Program& p, WindowId w) {
  p.tk.SetWindowRect(
      w, PlaceBeside(p.tk.GetWindowRect(p.main_window), TimerColumn(p),
                     p.tk.WorkArea(p.main_window), p.tk.GetWindowRect(w)));
}

// At first the case drawn last, else the first case with times of the set
// on view, else that set's first case.
int InitialItem(const Program& p) {
  const CaseRef c = p.attempt.current_case;
  if (c.number >= 1 && c.number <= CaseCount(c.set))
    return RecordIndex(c.set, c.number) - 1;
  const CaseSet set =
      p.tk.GetPage(p.main.pages) == 0 ? CaseSet::kOll : CaseSet::kPll;
  for (int n = 1; n <= CaseCount(set); ++n)
    if (!p.score_book.Record(set, n).empty()) return RecordIndex(set, n) - 1;
  return RecordIndex(set, 1) - 1;
}

}  // namespace

Rect PlaceBeside(const Rect& main, const Rect& timer, const Rect& area,
                 const Rect& window) {
  Rect r = window;
  const int area_right = area.left + area.width;
  const int area_bottom = area.top + area.height;
  r.top = std::max(area.top, std::min(main.top, area_bottom - r.height));
  if (main.left + main.width + r.width <= area_right) {
    r.left = main.left + main.width;
    return r;
  }
  if (main.left - r.width >= area.left) {
    r.left = main.left - r.width;
    return r;
  }
  // No room beside it: against the screen's right edge, narrowed (within
  // reason) to clear the timer column, which is what the user watches.
  const int room = area_right - (timer.left + timer.width);
  r.width = std::clamp(room, std::min(r.width, kNarrowestWidth), r.width);
  r.left = std::max(area.left, area_right - r.width);
  return r;
}

Text TrendFiguresText(CaseSet set, int number, const Text& record) {
  return FiguresText(set, number, MakeTrendSeries(record));
}

WindowDef TrendWindowDef() {
  WindowDef w;
  w.name = "TrendWindow";
  w.title = Gbk("成绩走势图");
  w.client_width = kWidth;
  w.client_height = kHeight;
  w.minimise_box = true;
  w.maximise_box = true;
  // It stays beside the timer: Space and Ctrl+Z typed here still drive the
  // practice, and opening it leaves the keyboard with the main window.
  w.keys_to_owner = true;
  w.closes_on_escape = true;
  using K = ControlKind;
  auto& c = w.controls;
  constexpr int kPanelLeft = kWidth - kPanelWidth - 8;
  c.push_back(MakeControl(names::kTrendCaseLabel, K::kLabel, "", 8, 10, 40, 20,
                          "Case："));
  c.push_back(MakeControl(names::kTrendCase, K::kComboBox, "", 48, 8, 240, 24));
  ControlDef follow = MakeControl(names::kTrendFollow, K::kCheckBox, "", 304, 8,
                                  120, 24, "跟随练习");
  follow.checked = true;
  c.push_back(follow);
  c.push_back(MakeControl(names::kTrendChart, K::kChart, "", 8, 40,
                          kWidth - kPanelWidth - 24, kHeight - 48));
  ControlDef figures = MakeControl(names::kTrendFigures, K::kLabel, "",
                                   kPanelLeft, 40, kPanelWidth, 168);
  figures.word_wrap = true;
  figures.v_center = false;
  c.push_back(figures);
  c.push_back(MakeControl(names::kTrendTimes, K::kRowList, "", kPanelLeft,
                          kTimesTop, kPanelWidth,
                          kHeight - kTimesTop - kTimesBottomGap));
  ControlDef remove =
      MakeControl(names::kTrendDelete, K::kButton, "", kPanelLeft,
                  kHeight - kTimesBottomGap + 8, 96, 24, "删除此成绩");
  remove.enabled = false;
  c.push_back(remove);
  c.push_back(MakeControl(names::kTrendClose, K::kButton, "", kWidth - 96,
                          kHeight - 32, 88, 24, "关闭"));
  return w;
}

namespace {

void ResolveTrendControls(Toolkit& tk, WindowId w, TrendState& s) {
  s.window = w;
  s.chooser = tk.Find(w, names::kTrendCase);
  s.follow = tk.Find(w, names::kTrendFollow);
  s.chart = tk.Find(w, names::kTrendChart);
  s.figures = tk.Find(w, names::kTrendFigures);
  s.times = tk.Find(w, names::kTrendTimes);
  s.remove = tk.Find(w, names::kTrendDelete);
  s.close = tk.Find(w, names::kTrendClose);
}

// How the window hears of the book: every refreshed record updates its
// count and, for the shown case, the chart and list; an accept brings its
// case on view while 跟随练习 is ticked.
void ListenToTheBook(Program& p, const std::shared_ptr<TrendState>& s) {
  p.record_refreshed = [&p, s](CaseSet set, int number) {
    const int item = RecordIndex(set, number) - 1;
    s->counts[item] = ScanRecord(p.score_book.Record(set, number)).count;
    ShowCounts(p, *s);
    if (item == s->item) ShowCase(p, *s);
  };
  p.time_accepted = [&p, s](const CaseRef& c) {
    const int item = RecordIndex(c.set, c.number) - 1;
    if (p.tk.IsChecked(s->follow) && item != s->item) SwitchCase(p, *s, item);
  };
}

}  // namespace

WindowHandlers BindTrendWindow(Program& p) {
  auto s = std::make_shared<TrendState>();
  Toolkit& tk = p.tk;
  WindowHandlers h;
  h.created = [&p, &tk, s](WindowId w) {
    ResolveTrendControls(tk, w, *s);
    s->counts.assign(kCaseCount, 0);
    for (int i = 0; i < kCaseCount; ++i)
      s->counts[i] = ScanRecord(p.score_book[i]).count;
    ShowCounts(p, *s);
    s->item = InitialItem(p);
    tk.ListSelect(s->chooser, s->item);
    p.trend_window = w;
    ListenToTheBook(p, s);
    ClientSizeFixup(tk, w, BorderStyle::kSizable);
    PlaceBesideMainWindow(p, w);
    ShowCase(p, *s);
  };
  h.resized = [&p, s](WindowId) {
    // A toolkit may size the window before it is created.
    if (s->chart != kNoControl) LayOut(p, *s);
  };
  h.destroying = [&p](WindowId) {
    p.trend_window = kNoWindow;
    p.record_refreshed = nullptr;
    p.time_accepted = nullptr;
  };
  h.BindPick(names::kTrendCase, [&p, s](int item) {
    if (item >= 0 && item < kCaseCount) SwitchCase(p, *s, item);
  });
  h.BindPick(names::kTrendTimes, [&p, s](int) { ShowSelection(p, *s); });
  h.BindWithArg(names::kTrendTimes, EventKind::kKeyDown, [&p, s](int key) {
    if (key == static_cast<int>(Key::kDelete)) DeleteSelected(p, *s);
  });
  h.BindPick(names::kTrendChart, [&p, s](int attempt) {
    if (attempt < 1 || attempt > static_cast<int64_t>(s->series->times.size()))
      return;
    p.tk.ListSelect(s->times, attempt - 1);
    ShowSelection(p, *s);
  });
  h.Bind(names::kTrendDelete, EventKind::kClick,
         [&p, s] { DeleteSelected(p, *s); });
  h.Bind(names::kTrendClose, EventKind::kClick,
         [&tk, s] { tk.CloseWindow(s->window); });
  return h;
}

void OpenTrendWindow(Program& p) {
  if (p.trend_window != kNoWindow) {
    p.tk.ActivateWindow(p.trend_window);
    return;
  }
  p.tk.OpenWindow(TrendWindowDef(), BindTrendWindow(p), p.main_window);
}

}  // namespace velquist
