// The fixed control names of the program's windows. They are the widgets'
// object names too, so a test or a reader finds a control by the same name.
#pragma once

#include <string>

namespace velquist::names {

// MainWindow.
inline const std::string kCasePicture = "图片框题目";
inline const std::string kTimeLabel = "标签时间";
// BindPracticeCycle binds its click under this name; the same click starts an attempt or stops the
// running stopwatch.
inline const std::string kStart = "按钮开始";
inline const std::string kAccept = "按钮接受";
inline const std::string kAbandon = "按钮放弃";
inline const std::string kReport = "按钮生成";
inline const std::string kReset = "按钮重置";
inline const std::string kExit = "按钮退出";
inline const std::string kCountdownCaption = "标签倒计时";
// Both seconds boxes are bound under these names to a character filter that drops a typed minus
// sign.
inline const std::string kCountdownEdit = "编辑框倒计时";
inline const std::string kRevealCaption = "标签出图";
inline const std::string kRevealEdit = "编辑框出图";
inline const std::string kRealFrequency = "选择框模拟";
inline const std::string kResultLabel = "标签结果";
inline const std::string kHintCaption = "标签公式提示";
inline const std::string kHintEdit = "编辑框公式";
// Below the designed area: the window grows to show it (显示打乱).
inline const std::string kSetupLine = "标签打乱";
inline const std::string kLinkShop = "超级链接框淘宝";
inline const std::string kLinkGuide = "超级链接框淘宝导购";
inline const std::string kLinkForum = "超级链接框淘宝2";
inline const std::string kSetGroup = "分组框训练项目";
inline const std::string kRadioOll = "单选框OLL";
inline const std::string kRadioPll = "单选框PLL";
// The tick handlers are bound by these names; the countdown timer runs at 1000 ms and the
// stopwatch timer at 10 ms.
inline const std::string kCountdownTimer = "时钟倒计时";
inline const std::string kStopwatchTimer = "时钟秒表";
inline const std::string kPages = "选择夹ALL";
// A page's name is the tab control's name, a dot, then the set's name.
inline const std::string kPageOll = "选择夹ALL.OLL";
inline const std::string kPagePll = "选择夹ALL.PLL";
// Spelt as kTilePrefix followed by the set name, with no case number after it.
inline const std::string kOllArea = "选择夹OLL";
inline const std::string kOllScroll = "纵向滚动条OLL";

// Tile controls: prefix + two-digit case number, set name in between.
inline const std::string kTilePrefix = "选择夹";
inline const std::string kTilePicturePrefix = "图片框";
inline const std::string kTileLabelPrefix = "标签";
// Following the rule above, case 5 of PLL takes this prefix, then PLL, then 05.
inline const std::string kTileCheckPrefix = "选择框不出现";

// Menu of MainWindow.
inline const std::string kMenuFile = "菜单文件";
inline const std::string kMenuLoad = "菜单读入历史成绩";
inline const std::string kMenuSave = "菜单保存历史成绩";
inline const std::string kMenuQuit = "菜单退出练习程序";
inline const std::string kMenuHelp = "菜单帮助";
inline const std::string kMenuAbout = "菜单关于";
inline const std::string kMenuExportCsv = "菜单导出为CSV";
inline const std::string kMenuTraining = "菜单训练";
inline const std::string kMenuTrend = "菜单成绩走势图";
// ResolveDrillMenu finds this item and the next five by name and keeps their ids in p.drill.menu.
inline const std::string kMenuUndo = "菜单撤销上次成绩";
// Slow cases and each-once are bound to click handlers that untick each other.
inline const std::string kMenuSlowCases = "菜单多练慢的Case";
inline const std::string kMenuEachOnce = "菜单每个Case各练一遍";
inline const std::string kMenuHideHint = "菜单隐藏公式提示";
inline const std::string kMenuIncludePage = "菜单本页全部出现";
inline const std::string kMenuExcludePage = "菜单本页全部不出现";
inline const std::string kMenuTrainingLine1 = "菜单训练分隔线1";
inline const std::string kMenuTrainingLine2 = "菜单训练分隔线2";
inline const std::string kMenuTrainingLine3 = "菜单训练分隔线3";
inline const std::string kMenuTrainingLine4 = "菜单训练分隔线4";
// Its click grows the main window by the setup line, or shrinks it back.
inline const std::string kMenuShowSetup = "菜单显示打乱";
inline const std::string kMenuCubeOnly = "菜单只看魔方认Case";
inline const std::string kMenuRandomAngle = "菜单随机角度";

// TrendWindow.
inline const std::string kTrendCaseLabel = "标签走势Case";
inline const std::string kTrendCase = "组合框走势Case";
inline const std::string kTrendChart = "图表走势";
inline const std::string kTrendFigures = "标签走势数据";
inline const std::string kTrendClose = "按钮关闭走势";
inline const std::string kTrendFollow = "选择框跟随练习";
inline const std::string kTrendTimes = "列表成绩明细";
inline const std::string kTrendDelete = "按钮删除成绩";

// StatisticsWindow. Its radio buttons and exit button share their names
// with the main window's; names are looked up per window.
inline const std::string kStatsEdit = "编辑框统计";
inline const std::string kStatsPanel = "选择夹统计";
inline const std::string kStatsGroup = "分组框统计选择";
inline const std::string kStatsOll = "单选框OLL";
inline const std::string kStatsPll = "单选框PLL";
inline const std::string kStatsBoth = "单选框OPLL";
inline const std::string kStatsShowEmpty = "选择框显示未出现";
inline const std::string kStatsCopy = "按钮复制";
// Shares its string with kExit, so a lookup made in the wrong window would find the other button.
inline const std::string kStatsExit = "按钮退出";

// SaveWindow and LoadWindow.
inline const std::string kSaveLabel = "标签1";
inline const std::string kSaveNameEdit = "编辑框保存";
inline const std::string kSaveOk = "按钮确定";
inline const std::string kSaveCancel = "按钮取消";
inline const std::string kLoadFileList = "列表框文件";
// Same strings as the save window's OK and cancel buttons; the about window's title also uses the
// same name as kSaveLabel, each found within its own window.
inline const std::string kLoadOk = "按钮确定";
inline const std::string kLoadCancel = "按钮取消";

}  // namespace velquist::names
