#include "storage/settings.h"

#include <utility>
#include <vector>

#include "core/files.h"
#include "program/program_actions.h"
#include "storage/ini_file.h"

namespace velquist {

namespace {

const Text& TrainingSection() {
  static const Text kText = Gbk("训练内容");
  return kText;
}
const Text& ExcludedSection() {
  static const Text kText = Gbk("不出现的Case");
  return kText;
}
const Text& RealFrequencyKey() {
  static const Text kText = Gbk("是否模拟真实概率");
  return kText;
}
const Text& TrainedSetKey() {
  static const Text kText = Gbk("训练内容是OLL还是PLL");
  return kText;
}
const Text& CountdownKey() {
  static const Text kText = Gbk("开始前倒计时");
  return kText;
}
const Text& RevealKey() {
  static const Text kText = Gbk("倒计时到多少秒出图");
  return kText;
}

// The training menu's modes: keys that older copies of the program ignore.
const Text& SlowCasesKey() {
  static const Text kText = Gbk("多练慢的Case");
  return kText;
}
const Text& EachOnceKey() {
  static const Text kText = Gbk("每个Case各练一遍");
  return kText;
}
const Text& HideHintKey() {
  static const Text kText = Gbk("隐藏公式提示");
  return kText;
}
const Text& YesNo(bool yes) {
  static const Text kYes = Gbk("是");
  static const Text kNo = Gbk("否");
  return yes ? kYes : kNo;
}

Text Read(const IniLines& ini, const Text& section, const Text& key,
          const Text& default_value) {
  return IniFind(ini, section, key).value_or(default_value);
}

// Checks the exclusion box of every listed case; false at the first piece
// that is no case of the set (the boxes checked before it stay checked).
bool ApplyExcludedList(Program& p, CaseSet set, const TextList& pieces) {
  for (const Text& piece : pieces) {
    const int32_t n = TextToInt(piece);
    if (n < 1 || n > CaseCount(set)) return false;
    p.tk.SetChecked(p.tiles[set].checks[n], true);
    p.tk.ProcessEvents();
  }
  return true;
}

}  // namespace

std::string SettingsPath(const Program& p) {
  return JoinPath(p.data_dir, "OP.ini");
}

Text SettingsErrorMessage() {
  return Gbk(
      "读取配置信息时出错，请尝试删除本程序目录中的OP.ini后重启程序试试。");
}

void LoadSettings(Program& p) {
  // An unreadable file reads like a missing one: every key takes its default.
  const IniLines ini = ReadIniFile(SettingsPath(p)).value_or(IniLines{});

  if (Read(ini, TrainingSection(), RealFrequencyKey(), Gbk("否")) == Gbk("是"))
    p.tk.SetChecked(p.main.real_frequency, true);

  const bool oll =
      Read(ini, TrainingSection(), TrainedSetKey(), "PLL") == "OLL";
  p.tk.SetPage(p.main.pages, oll ? 0 : 1);
  p.tk.SetChecked(p.main.radio_oll, oll);
  p.tk.SetChecked(p.main.radio_pll, !oll);

  p.tk.SetText(p.main.countdown_edit,
               Read(ini, TrainingSection(), CountdownKey(), "3"));
  p.tk.SetText(p.main.reveal_edit,
               Read(ini, TrainingSection(), RevealKey(), "2"));

  auto yes = [&](const Text& key) {
    return Read(ini, TrainingSection(), key, Gbk("否")) == Gbk("是");
  };
  // The two ways of drawing exclude each other; the slow cases win a file
  // that ticks both.
  const DrillMenu& menu = p.drill.menu;
  p.tk.SetChecked(menu.slow_cases, yes(SlowCasesKey()));
  p.tk.SetChecked(menu.each_once, yes(EachOnceKey()) && !yes(SlowCasesKey()));
  p.tk.SetChecked(menu.hide_hint, yes(HideHintKey()));

  const TextList oll_pieces =
      SplitText(Read(ini, ExcludedSection(), "OLL", ""));
  const TextList pll_pieces =
      SplitText(Read(ini, ExcludedSection(), "PLL", ""));
  if (!ApplyExcludedList(p, CaseSet::kOll, oll_pieces) ||
      !ApplyExcludedList(p, CaseSet::kPll, pll_pieces))
    FatalAbort(p, SettingsErrorMessage(), Gbk("出错啦！"));
}

Text ExcludedList(Program& p, CaseSet set) {
  Text list;
  for (int n = 1; n <= CaseCount(set); ++n) {
    if (p.tk.IsChecked(p.tiles[set].checks[n])) {
      if (!list.empty()) list += ",";
      list += IntToText(n);
    }
    p.tk.ProcessEvents();
  }
  return list;
}

void SaveSettings(Program& p) {
  const Text real_frequency =
      p.tk.IsChecked(p.main.real_frequency) ? Gbk("是") : Gbk("否");
  const Text trained_set = p.tk.IsChecked(p.main.radio_pll) ? "PLL" : "OLL";
  const Text countdown = p.tk.GetText(p.main.countdown_edit);
  const Text reveal = p.tk.GetText(p.main.reveal_edit);
  const Text oll = ExcludedList(p, CaseSet::kOll);
  const Text pll = ExcludedList(p, CaseSet::kPll);
  std::vector<IniEntry> entries = {
      {TrainingSection(), RealFrequencyKey(), real_frequency},
      {TrainingSection(), TrainedSetKey(), trained_set},
      {TrainingSection(), CountdownKey(), countdown},
      {TrainingSection(), RevealKey(), reveal},
      {ExcludedSection(), "OLL", oll},
      {ExcludedSection(), "PLL", pll}};
  // A mode goes into the file once it has been ticked; a file of someone who
  // never used one stays as it always was.
  const IniLines old = ReadIniFile(SettingsPath(p)).value_or(IniLines{});
  const DrillMenu& menu = p.drill.menu;
  const std::pair<const Text*, ControlId> modes[] = {
      {&SlowCasesKey(), menu.slow_cases},
      {&EachOnceKey(), menu.each_once},
      {&HideHintKey(), menu.hide_hint}};
  for (const auto& [key, item] : modes) {
    const bool on = p.tk.IsChecked(item);
    if (on || IniFind(old, TrainingSection(), *key))
      entries.push_back({TrainingSection(), *key, YesNo(on)});
  }
  // At most one write of the file for all keys; a failed write is ignored
  // and leaves the old file.
  WriteIniValues(SettingsPath(p), entries);
}

}  // namespace velquist
