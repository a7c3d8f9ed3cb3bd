#include "ui/main_window_def.h"

#include <utility>

#include "core/case_ref.h"
#include "ui/config.h"
#include "ui/control_names.h"

namespace velquist {

namespace {

void AddTiles(WindowDef& w, CaseSet set, const std::string& parent) {
  // Beside the picture: the summary above, the exclusion box below.
  constexpr int kRight = kTilePictureSize;
  constexpr int kRightWidth = kTileWidth - 8 - kTilePictureSize;
  constexpr int kSummaryHeight = 40;
  const std::string set_name = SetName(set);
  for (int n = 1; n <= CaseCount(set); ++n) {
    const Rect r = TileRect(n);
    const std::string nn = CaseNumberText(n);
    const std::string tile = names::kTilePrefix + set_name + nn;
    w.controls.push_back(MakeControl(tile, ControlKind::kPanel, parent, r.left,
                                     r.top, r.width, r.height));
    // The page not on view costs nothing until the user turns to it.
    w.controls.back().built_when_shown = true;
    w.controls.push_back(MakeControl(names::kTilePicturePrefix + set_name + nn,
                                     ControlKind::kPicture, tile, 0, 0,
                                     kTilePictureSize, kTilePictureSize));
    // A click on the picture includes or excludes the case.
    w.controls.back().clickable = true;
    ControlDef label = MakeControl(names::kTileLabelPrefix + set_name + nn,
                                   ControlKind::kLabel, tile, kRight, 0,
                                   kRightWidth, kSummaryHeight);
    label.caption = InitialSummaryText();
    label.word_wrap = true;
    label.v_center = false;
    w.controls.push_back(label);
    w.controls.push_back(MakeControl(
        names::kTileCheckPrefix + set_name + nn, ControlKind::kCheckBox, tile,
        kRight, kSummaryHeight, kRightWidth, kTileHeight - 8 - kSummaryHeight,
        "不出现此Case"));
  }
}

// Undo, the ways of drawing and hints, and the exclusions of a whole page,
// each group set off by a line.
void AddTrainingItems(WindowDef& w) {
  using K = ControlKind;
  auto& c = w.controls;
  auto item = [&](const std::string& name, const char* caption) {
    c.push_back(MakeControl(name, K::kMenuItem, names::kMenuTraining, 0, 0, 0,
                            0, caption));
  };
  auto line = [&](const std::string& name) {
    c.push_back(
        MakeControl(name, K::kMenuSeparator, names::kMenuTraining, 0, 0, 0, 0));
  };
  line(names::kMenuTrainingLine1);
  item(names::kMenuUndo, "撤销上次成绩(&Z)");
  c.back().target = "Ctrl+Z";
  c.back().enabled = false;  // nothing accepted yet
  // Setting the case up on a real cube.
  line(names::kMenuTrainingLine4);
  for (const auto& [name, caption] :
       {std::pair{&names::kMenuShowSetup, "显示打乱"},
        std::pair{&names::kMenuCubeOnly, "只看魔方认Case"},
        std::pair{&names::kMenuRandomAngle, "随机角度"}}) {
    item(*name, caption);
    c.back().checkable = true;
  }
  line(names::kMenuTrainingLine2);
  item(names::kMenuSlowCases, "多练慢的Case");
  c.back().checkable = true;
  item(names::kMenuEachOnce, "每个Case各练一遍");
  c.back().checkable = true;
  item(names::kMenuHideHint, "隐藏公式提示");
  c.back().checkable = true;
  line(names::kMenuTrainingLine3);
  item(names::kMenuIncludePage, "本页全部出现");
  item(names::kMenuExcludePage, "本页全部不出现");
}

// The menu bar: 文件, 训练 and 帮助.
void AddMenus(WindowDef& w) {
  using K = ControlKind;
  auto& c = w.controls;
  c.push_back(
      MakeControl(names::kMenuFile, K::kMenu, "", 0, 0, 0, 0, "文件(&F)"));
  c.push_back(MakeControl(names::kMenuLoad, K::kMenuItem, names::kMenuFile, 0,
                          0, 0, 0, "读入历史成绩(&L)"));
  c.back().target = "Ctrl+L";
  c.push_back(MakeControl(names::kMenuSave, K::kMenuItem, names::kMenuFile, 0,
                          0, 0, 0, "保存历史成绩(&S)"));
  c.back().target = "Ctrl+S";
  c.push_back(MakeControl(names::kMenuExportCsv, K::kMenuItem, names::kMenuFile,
                          0, 0, 0, 0, "导出为CSV(&E)..."));
  c.push_back(MakeControl(names::kMenuQuit, K::kMenuItem, names::kMenuFile, 0,
                          0, 0, 0, "退出练习程序(&Q)"));
  c.push_back(
      MakeControl(names::kMenuTraining, K::kMenu, "", 0, 0, 0, 0, "训练(&T)"));
  c.push_back(MakeControl(names::kMenuTrend, K::kMenuItem, names::kMenuTraining,
                          0, 0, 0, 0, "成绩走势图(&G)..."));
  AddTrainingItems(w);
  c.push_back(
      MakeControl(names::kMenuHelp, K::kMenu, "", 0, 0, 0, 0, "帮助(&H)"));
  c.push_back(MakeControl(names::kMenuAbout, K::kMenuItem, names::kMenuHelp, 0,
                          0, 0, 0, "关于(&A)..."));
}

// The case picture, the time display and the six buttons under it.
void AddAttemptControls(WindowDef& w) {
  using K = ControlKind;
  auto& c = w.controls;
  c.push_back(
      MakeControl(names::kCasePicture, K::kPicture, "", 64, 8, 168, 168));

  ControlDef time =
      MakeControl(names::kTimeLabel, K::kLabel, "", 0, 176, 288, 80, "0.00");
  time.font = {config::kTimeFontFace, 96, 400, true};
  time.text_colour = colours::kBlue;
  time.align = HAlign::kCenter;
  c.push_back(time);

  c.push_back(
      MakeControl(names::kStart, K::kButton, "", 0, 256, 96, 24, "开始准备"));
  // A cuber's stop is the moment the key or the mouse button goes down.
  c.back().acts_on_press = true;
  c.push_back(
      MakeControl(names::kAccept, K::kButton, "", 96, 256, 96, 24, "接受成绩"));
  c.back().enabled = false;
  c.push_back(MakeControl(names::kAbandon, K::kButton, "", 192, 256, 96, 24,
                          "放弃成绩"));
  c.back().enabled = false;
  c.push_back(
      MakeControl(names::kReport, K::kButton, "", 0, 280, 96, 24, "生成报告"));
  c.push_back(
      MakeControl(names::kReset, K::kButton, "", 96, 280, 96, 24, "重置成绩"));
  c.push_back(
      MakeControl(names::kExit, K::kButton, "", 192, 280, 96, 24, "退出程序"));
}

// The seconds boxes, the frequency box, the result line and the hint box.
void AddOptions(WindowDef& w) {
  using K = ControlKind;
  auto& c = w.controls;
  c.push_back(MakeControl(names::kCountdownCaption, K::kLabel, "", 0, 304, 192,
                          24, "请输入计时前倒数多少秒："));
  c.push_back(
      MakeControl(names::kCountdownEdit, K::kEdit, "", 192, 304, 96, 20));
  c.back().digits_only = true;
  c.back().sunken = true;
  c.push_back(MakeControl(names::kRevealCaption, K::kLabel, "", 0, 328, 192, 24,
                          "请输入倒数到多少秒时出现图片："));
  c.push_back(MakeControl(names::kRevealEdit, K::kEdit, "", 192, 328, 96, 20));
  c.back().digits_only = true;
  c.back().sunken = true;

  c.push_back(
      MakeControl(names::kRealFrequency, K::kCheckBox, "", 0, 352, 288, 40,
                  "模拟实际情况出现概率（勾选则模拟实际还原魔方时遇到某种情况的"
                  "可能性，为防止CPU占用过高，勾选本功能后则会出现所有Case）"));
  c.back().word_wrap = true;

  c.push_back(MakeControl(names::kResultLabel, K::kLabel, "", 0, 392, 288, 24));
  c.push_back(MakeControl(names::kHintCaption, K::kLabel, "", 0, 416, 56, 40,
                          "公式提示："));
  c.push_back(MakeControl(names::kHintEdit, K::kEdit, "", 56, 416, 232, 36));
  c.back().read_only = true;
  c.back().multi_line = true;
  c.back().word_wrap = true;
  c.back().sunken = true;

  // One line across the whole window, under its designed area: read from
  // where the cube is held, so the user can turn the setup in while the
  // countdown runs. The window grows to show it only while 显示打乱 is on.
  ControlDef setup = MakeControl(names::kSetupLine, K::kLabel, "", 0,
                                 kDesignedHeight, 848, kSetupLineHeight);
  setup.font = {"", 30, 700, false};
  setup.align = HAlign::kCenter;
  c.push_back(setup);
}

// The three links and the set chooser beside them.
void AddLinksAndSets(WindowDef& w) {
  using K = ControlKind;
  auto& c = w.controls;
  struct LinkRow {
    const std::string& name;
    int top;
    const char* caption;
    const char* target;
  };
  const LinkRow links[] = {
      {names::kLinkShop, 456, "上淘宝买魔方点这里", config::kShopLink},
      {names::kLinkGuide, 480, "kelvaro的淘宝导购站", config::kGuideLink},
      {names::kLinkForum, 504, "魔方吧·中国魔方俱乐部", config::kForumLink},
  };
  for (const LinkRow& l : links) {
    c.push_back(
        MakeControl(l.name, K::kLink, "", 0, l.top, 208, 24, l.caption));
    c.back().target = l.target;
    c.back().align = HAlign::kCenter;
    c.back().text_colour = colours::kBlue;
  }

  c.push_back(MakeControl(names::kSetGroup, K::kGroupBox, "", 208, 456, 80, 68,
                          "训练项目："));
  c.push_back(MakeControl(names::kRadioOll, K::kRadio, names::kSetGroup, 8, 16,
                          48, 16, "OLL"));
  c.push_back(MakeControl(names::kRadioPll, K::kRadio, names::kSetGroup, 8, 40,
                          48, 16, "PLL"));
}

// The two timers, and the pages of tiles with the OLL page's scroll bar.
void AddTimersAndPages(WindowDef& w) {
  using K = ControlKind;
  auto& c = w.controls;
  c.push_back(MakeControl(names::kCountdownTimer, K::kTimer, "", 0, 0, 0, 0));
  c.push_back(MakeControl(names::kStopwatchTimer, K::kTimer, "", 0, 0, 0, 0));

  c.push_back(MakeControl(names::kPages, K::kPages, "", 296, 0, 544, 520));
  c.push_back(MakeControl(names::kPageOll, K::kPage, names::kPages, 0, 0, 544,
                          520, "OLL"));
  c.back().wheel_scrolls = names::kOllScroll;
  c.push_back(MakeControl(names::kPagePll, K::kPage, names::kPages, 0, 0, 544,
                          520, "PLL"));
  c.push_back(
      MakeControl(names::kOllArea, K::kPanel, names::kPageOll, 0, 0, 520, 440));
  ControlDef scroll = MakeControl(names::kOllScroll, K::kVScroll,
                                  names::kPageOll, 528, 0, 16, 520);
  scroll.min = 0;
  scroll.max = kOllScrollMax;
  scroll.line_step = 1;
  scroll.page_step = kOllScrollPageStep;
  c.push_back(scroll);
}

}  // namespace

Text InitialSummaryText() {
  return Gbk("出现次数：0\r\n平均成绩：0.00\r\n最快成绩：0.00");
}

Rect TileRect(int n) {
  const int column = (n - 1) % kTileColumns;
  const int row = (n - 1) / kTileColumns;
  return {kTileAreaMargin + kTileWidth * column,
          kTileAreaMargin + kTileHeight * row, kTileWidth, kTileHeight};
}

WindowDef MainWindowDef() {
  WindowDef w;
  w.name = "MainWindow";
  w.title = Gbk("Velquist by kelvaro - ") + Gbk(config::kMakerSite);
  w.client_width = 848;
  w.client_height = kDesignedHeight;
  w.minimise_box = true;
  // Space drives the practice cycle wherever the focus is: start and stop,
  // then accept (or abandon, when the attempt showed no case). Tab to
  // 放弃成绩 and Space abandons.
  w.space_buttons = {names::kStart, names::kAccept, names::kAbandon};
  w.controls.reserve(400);  // about 350: one block, never moved while built
  AddMenus(w);
  AddAttemptControls(w);
  AddOptions(w);
  AddLinksAndSets(w);
  AddTimersAndPages(w);
  AddTiles(w, CaseSet::kOll, names::kOllArea);
  AddTiles(w, CaseSet::kPll, names::kPagePll);
  return w;
}

}  // namespace velquist
