#include "results/trend_window.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/case_names.h"
#include "program/program_actions.h"
#include "results/score_book.h"
#include "results/trend.h"
#include "ui/control_names.h"

namespace velquist {

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kPanelWidth = 168;  // the figures and the close button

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

struct TrendState {
  WindowId window = kNoWindow;
  ControlId chooser = kNoControl;
  ControlId chart = kNoControl;
  ControlId figures = kNoControl;
  ControlId close = kNoControl;
  int item = 0;
  // The shown case's series, kept for redrawing at another size.
  std::vector<int32_t> times;
  std::vector<double> ao5, ao12;
  std::vector<int32_t> best;
};

std::vector<ChartPoint> Points(const std::vector<double>& ms, int first_x) {
  std::vector<ChartPoint> out(ms.size());
  for (size_t i = 0; i < ms.size(); ++i)
    out[i] = {static_cast<double>(first_x + static_cast<int64_t>(i)),
              ms[i] / 1000.0};
  return out;
}

std::vector<ChartPoint> Points(const std::vector<int32_t>& ms) {
  std::vector<ChartPoint> out(ms.size());
  for (size_t i = 0; i < ms.size(); ++i)
    out[i] = {static_cast<double>(i + 1), ms[i] / 1000.0};
  return out;
}

// A step line needs only its steps: the attempts that set a new best, and
// the last attempt, where the line ends.
std::vector<ChartPoint> Steps(const std::vector<int32_t>& best) {
  std::vector<ChartPoint> out;
  for (size_t i = 0; i < best.size(); ++i)
    if (i == 0 || best[i] != best[i - 1] || i + 1 == best.size())
      out.push_back({static_cast<double>(i + 1), best[i] / 1000.0});
  return out;
}

void SendChart(Program& p, const TrendState& s) {
  ChartData d;
  d.x_title = Gbk("序号（第几次成绩）");
  d.y_title = Gbk("成绩（秒）");
  const int64_t count = static_cast<int64_t>(s.times.size());
  if (count == 0) {
    d.message = Gbk("这个Case还没有成绩，练习并接受成绩后这里会画出走势。");
    p.tk.SetChart(s.chart, d);
    return;
  }
  // A little room either side, so the first and last times keep off the
  // axes.
  const double pad = std::max(0.5, count * 0.01);
  d.x_min = 1 - pad;
  d.x_max = count + pad;
  const auto [low, high] = std::minmax_element(s.times.begin(), s.times.end());
  const double span = std::max(100.0, static_cast<double>(*high) - *low);
  d.y_min = (*low - span * 0.04) / 1000.0;
  d.y_max = (*high + span * 0.04) / 1000.0;
  const Rect r = p.tk.GetRect(s.chart);
  const int columns = ChartPlotArea(r.width, r.height).width;
  auto add = [&](const char* name, SeriesStyle style, Colour colour,
                 std::vector<ChartPoint> points) {
    d.series.push_back({Gbk(name), style, colour,
                        ThinToColumns(points, d.x_min, d.x_max, columns)});
  };
  add("单次", SeriesStyle::kDots, colours::kTrendSingle, Points(s.times));
  add("ao5", SeriesStyle::kLine, colours::kTrendAo5, Points(s.ao5, 5));
  add("ao12", SeriesStyle::kLine, colours::kTrendAo12, Points(s.ao12, 12));
  add("最快", SeriesStyle::kSteps, colours::kTrendBest, Steps(s.best));
  p.tk.SetChart(s.chart, d);
}

// Reads the shown case's record afresh and redraws everything.
void ShowCase(Program& p, TrendState& s) {
  const CaseRef c = CaseOfItem(s.item);
  const Text& record = p.score_book.Record(c.set, c.number);
  s.times = RecordEntries(record);
  s.ao5 = RunningAverages(s.times, 5);
  s.ao12 = RunningAverages(s.times, 12);
  s.best = BestSoFar(s.times);
  p.tk.SetText(s.figures, TrendFiguresText(c.set, c.number, record));
  SendChart(p, s);
}

// The chart takes what the figures and the chooser leave.
void LayOut(Program& p, TrendState& s) {
  const auto [width, height] = p.tk.GetClientSize(s.window);
  p.tk.SetRect(s.chart, {8, 40, std::max(0, width - kPanelWidth - 24),
                         std::max(0, height - 48)});
  Rect f = p.tk.GetRect(s.figures);
  f.left = width - kPanelWidth - 8;
  p.tk.SetRect(s.figures, f);
  Rect b = p.tk.GetRect(s.close);
  b.left = width - 8 - b.width;
  b.top = height - 8 - b.height;
  p.tk.SetRect(s.close, b);
  SendChart(p, s);
}

// At first the case drawn last, else the first case with times.
int InitialItem(const Program& p) {
  const CaseRef c = p.attempt.current_case;
  if (c.number >= 1 && c.number <= CaseCount(c.set))
    return RecordIndex(c.set, c.number) - 1;
  for (int i = 0; i < kCaseCount; ++i)
    if (!p.score_book[i].empty()) return i;
  return 0;
}

}  // namespace

Text TrendFiguresText(CaseSet set, int number, const Text& record) {
  const std::vector<int32_t> times = RecordEntries(record);
  const CaseSummary s = SummarizeRecord(record);
  const Text crlf = "\r\n";
  Text t = CaseTitle(set, number) + crlf + crlf;
  t += Gbk("出现次数：") + IntToText(s.count) + crlf;
  t += Gbk("平均成绩：") + CentiText(s.average) + crlf;
  t += Gbk("最快成绩：") + CentiText(s.best) + crlf + crlf;
  t += Gbk("最近ao5：") + OptionalCentiText(LatestAverage(times, 5)) + crlf;
  t += Gbk("最近ao12：") + OptionalCentiText(LatestAverage(times, 12)) + crlf;
  t += Gbk("最快ao5：") +
       OptionalCentiText(BestAverage(RunningAverages(times, 5))) + crlf;
  t += Gbk("最快ao12：") +
       OptionalCentiText(BestAverage(RunningAverages(times, 12)));
  return t;
}

WindowDef TrendWindowDef() {
  WindowDef w;
  w.name = "TrendWindow";
  w.title = Gbk("成绩走势");
  w.client_width = kWidth;
  w.client_height = kHeight;
  w.minimise_box = true;
  w.maximise_box = true;
  using K = ControlKind;
  auto& c = w.controls;
  c.push_back(MakeControl(names::kTrendCaseLabel, K::kLabel, "", 8, 10, 40, 20,
                          "Case："));
  c.push_back(MakeControl(names::kTrendCase, K::kComboBox, "", 48, 8, 200, 24));
  c.push_back(MakeControl(names::kTrendChart, K::kChart, "", 8, 40,
                          kWidth - kPanelWidth - 24, kHeight - 48));
  ControlDef figures =
      MakeControl(names::kTrendFigures, K::kLabel, "", kWidth - kPanelWidth - 8,
                  40, kPanelWidth, 200);
  figures.word_wrap = true;
  figures.v_center = false;
  c.push_back(figures);
  c.push_back(MakeControl(names::kTrendClose, K::kButton, "", kWidth - 96,
                          kHeight - 32, 88, 24, "关闭"));
  return w;
}

WindowHandlers BindTrendWindow(Program& p) {
  auto s = std::make_shared<TrendState>();
  Toolkit& tk = p.tk;
  WindowHandlers h;
  h.created = [&p, &tk, s](WindowId w) {
    s->window = w;
    s->chooser = tk.Find(w, names::kTrendCase);
    s->chart = tk.Find(w, names::kTrendChart);
    s->figures = tk.Find(w, names::kTrendFigures);
    s->close = tk.Find(w, names::kTrendClose);
    for (int i = 0; i < kCaseCount; ++i) {
      const CaseRef c = CaseOfItem(i);
      tk.ListAdd(s->chooser, CaseTitle(c.set, c.number));
    }
    s->item = InitialItem(p);
    tk.ListSelect(s->chooser, s->item);
    p.trend_window = w;
    p.record_refreshed = [&p, s](CaseSet set, int number) {
      if (RecordIndex(set, number) - 1 == s->item) ShowCase(p, *s);
    };
    ClientSizeFixup(tk, w, BorderStyle::kSizable);
    ShowCase(p, *s);
    tk.SetFocus(s->chooser);
  };
  h.resized = [&p, s](WindowId) {
    // A toolkit may size the window before it is created.
    if (s->chart != kNoControl) LayOut(p, *s);
  };
  h.destroying = [&p](WindowId) {
    p.trend_window = kNoWindow;
    p.record_refreshed = nullptr;
  };
  h.BindPick(names::kTrendCase, [&p, s](int item) {
    if (item < 0 || item >= kCaseCount) return;
    s->item = item;
    ShowCase(p, *s);
  });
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
