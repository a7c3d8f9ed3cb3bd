/*
 * Builds the about window's layout and its handlers. AboutWindowDef lays out four labels and a
 * timer. BindAboutWindow records the window id once it is created and starts the timer there. Each
 * one-second tick calls TitleColourTick on the title, found by name in that window.
 */
#include "ui/about_window.h"

#include <memory>

#include "program/program_actions.h"
#include "ui/config.h"

namespace velquist {

namespace {
// Both names are looked up again in the created window, so they must match the controls
// AboutWindowDef adds.
const std::string kTitle = "标签1";
const std::string kTimer = "时钟1";

ControlDef Label(const std::string& name, int left, int top, int width,
                 int height, const Text& caption, HAlign align) {
  ControlDef c =
      MakeControl(name, ControlKind::kLabel, "", left, top, width, height);
  c.caption = caption;
  c.align = align;
  return c;
}
}  // namespace

WindowDef AboutWindowDef() {
  WindowDef w;
  w.name = "AboutWindow";
  w.title = Gbk("关于本程序");
  w.client_width = 360;
  w.client_height = 256;
  ControlDef title = Label(kTitle, 24, 8, 312, 64, "Velquist", HAlign::kCenter);
  title.font = {"仿宋_GB2312", 56, 400};
  w.controls.push_back(title);
  w.controls.push_back(Label("标签2", 8, 72, 344, 24,
                             Gbk("本程序由kelvaro制作"), HAlign::kRight));
  ControlDef text = Label(
      "标签3", 8, 104, 344, 120,
      Gbk("本程序主要用于CFOP中的OLL和PLL练习，当点击了“开始准备”按键后，本程序"
          "会按设置开始倒计时及出现情况图，此时可以做对应的公式来测试出对应公式"
          "所"
          "需要的时间，同时本程序有公式提示功能，对于还没完全背熟公式的人来说很"
          "有"
          "帮助。\r\n本程序中显示的情况图片如果和您正使用的公式方向不同的话您可"
          "以"
          "将本程序中OLL和PLL目录中的图片旋转，但是请尽量不要修改图片的名称等。"
          "\r"
          "\n公式提示中的公式保存在程序中的OLL和PLL目录中，文件名分别为OLL."
          "txt和PL"
          "L.txt，可以自由修改，一排一个。"),
      HAlign::kLeft);
  // Wrapped and not centred vertically, so the long text runs down its 120-pixel-high box.
  text.word_wrap = true;
  text.v_center = false;
  w.controls.push_back(text);
  w.controls.push_back(Label("标签4", 8, 224, 344, 24,
                             Gbk("作者QQ：") + Gbk(config::kContactNumber),
                             HAlign::kRight));
  // Only the name and kind are set here; the timer's one-second period is set in the created
  // handler.
  ControlDef timer;
  timer.name = kTimer;
  timer.kind = ControlKind::kTimer;
  w.controls.push_back(timer);
  return w;
}

Colour TitleColourTick(Program& p, ControlId title) {
  static constexpr Colour kColours[] = {colours::kRed, colours::kYellow,
                                        colours::kBlue, colours::kGreen,
                                        colours::kViolet};
  // The step runs 1 to 5 through the colours, then 6 shows black and resets to 0, so the title
  // cycles through six colours, one per tick.
  ++p.about.title_colour_step;
  Colour colour = colours::kBlack;
  if (p.about.title_colour_step >= 1 && p.about.title_colour_step <= 5)
    colour = kColours[p.about.title_colour_step - 1];
  else
    p.about.title_colour_step = 0;
  p.tk.SetTextColour(title, colour);
  return colour;
}

WindowHandlers BindAboutWindow(Program& p) {
  // Shared by both lambdas: the created handler fills it and the timer handler reads it, so each
  // opening tracks its own window.
  auto window = std::make_shared<WindowId>(kNoWindow);
  WindowHandlers h;
  h.created = [&p, window](WindowId w) {
    *window = w;
    ClientSizeFixup(p.tk, w, BorderStyle::kFixedTool);
    p.tk.SetTimerPeriod(p.tk.Find(w, kTimer), 1000);
  };
  h.Bind(kTimer, EventKind::kTimer,
         [&p, window] { TitleColourTick(p, p.tk.Find(*window, kTitle)); });
  return h;
}

void OpenAboutWindow(Program& p) {
  p.tk.OpenModal(AboutWindowDef(), BindAboutWindow(p), p.main_window);
}

}  // namespace velquist
