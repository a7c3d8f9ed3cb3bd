#include "results/statistics_window.h"

#include <algorithm>
#include <memory>

#include "program/program_actions.h"
#include "results/report.h"
#include "ui/control_names.h"

namespace velquist {

namespace {

constexpr int kPanelWidth = 104;

// The edit box fills the client area but for the margins and the panel,
// which keeps to the right edge. A client area too small for the margins
// gives an empty edit box rather than a negative size.
void LayOut(Toolkit& tk, WindowId w, const ReportView& view, ControlId panel) {
  const auto [width, height] = tk.GetClientSize(w);
  tk.SetRect(view.edit,
             {8, 8, std::max(0, width - 120), std::max(0, height - 16)});
  Rect r = tk.GetRect(panel);
  r.left = width - kPanelWidth;
  tk.SetRect(panel, r);
}

}  // namespace

WindowDef StatisticsWindowDef() {
  WindowDef w;
  w.name = "StatisticsWindow";
  w.title = Gbk("成绩统计");
  w.client_width = 600;
  w.client_height = 400;
  w.maximise_box = true;
  using K = ControlKind;
  auto& c = w.controls;

  ControlDef edit =
      MakeControl(names::kStatsEdit, K::kEdit, "", 8, 8, 480, 384);
  edit.multi_line = true;
  edit.word_wrap = true;
  edit.v_scroll_bar = true;
  edit.sunken = true;
  c.push_back(edit);

  c.push_back(MakeControl(names::kStatsPanel, K::kPanel, "", 600 - kPanelWidth,
                          8, kPanelWidth, 244));
  c.push_back(MakeControl(names::kStatsGroup, K::kGroupBox, names::kStatsPanel,
                          8, 8, 88, 116, "统计哪种成绩"));
  c.push_back(MakeControl(names::kStatsOll, K::kRadio, names::kStatsGroup, 8,
                          16, 64, 24, "OLL"));
  c.push_back(MakeControl(names::kStatsPll, K::kRadio, names::kStatsGroup, 8,
                          48, 64, 24, "PLL"));
  c.push_back(MakeControl(names::kStatsBoth, K::kRadio, names::kStatsGroup, 8,
                          80, 64, 24, "OLL+PLL"));
  c.back().checked = true;
  c.push_back(MakeControl(names::kStatsShowEmpty, K::kCheckBox,
                          names::kStatsPanel, 8, 128, 80, 24,
                          "显示未出现的Case"));
  c.push_back(MakeControl(names::kStatsCopy, K::kButton, names::kStatsPanel, 8,
                          160, 80, 32, "复制成绩"));
  c.push_back(MakeControl(names::kStatsExit, K::kButton, names::kStatsPanel, 8,
                          200, 80, 32, "退出统计"));
  return w;
}

WindowHandlers BindStatisticsWindow(Program& p) {
  // Lives as long as the handlers of this one opening.
  struct State {
    WindowId window = kNoWindow;
    ControlId panel = kNoControl;
    ReportView view;
  };
  auto s = std::make_shared<State>();
  Toolkit& tk = p.tk;

  WindowHandlers h;
  h.created = [&p, &tk, s](WindowId w) {
    s->window = w;
    s->panel = tk.Find(w, names::kStatsPanel);
    s->view.edit = tk.Find(w, names::kStatsEdit);
    s->view.only_oll = tk.Find(w, names::kStatsOll);
    s->view.only_pll = tk.Find(w, names::kStatsPll);
    s->view.show_empty = tk.Find(w, names::kStatsShowEmpty);
    ClientSizeFixup(tk, w, BorderStyle::kFixed);
    BuildReport(p, s->view);
  };
  h.resized = [&tk, s](WindowId w) {
    // A toolkit may size the window before it is created: nothing to lay
    // out yet.
    if (s->panel != kNoControl) LayOut(tk, w, s->view, s->panel);
  };
  // A build interrupted by the closing must not write into a dead window.
  h.destroying = [s](WindowId) { ++s->view.generation; };
  auto rebuild = [&p, s] { BuildReport(p, s->view); };
  for (const std::string* option :
       {&names::kStatsOll, &names::kStatsPll, &names::kStatsBoth,
        &names::kStatsShowEmpty})
    h.Bind(*option, EventKind::kClick, rebuild);
  // What the box shows now, the user's own edits included.
  h.Bind(names::kStatsCopy, EventKind::kClick,
         [&tk, s] { tk.SetClipboardText(tk.GetText(s->view.edit)); });
  h.Bind(names::kStatsExit, EventKind::kClick,
         [&tk, s] { tk.CloseWindow(s->window); });
  return h;
}

void OpenStatisticsWindow(Program& p) {
  p.tk.OpenModal(StatisticsWindowDef(), BindStatisticsWindow(p), p.main_window);
}

}  // namespace velquist
