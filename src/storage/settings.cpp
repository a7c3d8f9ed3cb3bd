#include "storage/settings.h"

#include <algorithm>
#include <climits>
#include <cstdint>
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
// How many accepted times no saved or loaded file holds, carried to the
// next start so that a load there still asks before dropping them.
const Text& ScoresSection() {
  static const Text kText = Gbk("成绩");
  return kText;
}
const Text& UnfiledKey() {
  static const Text kText = Gbk("未保存的成绩数");
  return kText;
}
const Text& ShowSetupKey() {
  static const Text kText = Gbk("显示打乱");
  return kText;
}
const Text& CubeOnlyKey() {
  static const Text kText = Gbk("只看魔方认Case");
  return kText;
}
const Text& RandomAngleKey() {
  static const Text kText = Gbk("随机角度");
  return kText;
}
// The training menu's modes, each a key of its own that older copies of the
// program ignore. Loading, writing and the bookkeeping of the keys the file
// already holds all go through this one list.
struct ModeSetting {
  const Text& (*key)();
  ControlId DrillMenu::*item;
};
constexpr ModeSetting kModeSettings[] = {
    {SlowCasesKey, &DrillMenu::slow_cases},
    {EachOnceKey, &DrillMenu::each_once},
    {HideHintKey, &DrillMenu::hide_hint},
    {ShowSetupKey, &DrillMenu::show_setup},
    {CubeOnlyKey, &DrillMenu::cube_only},
    {RandomAngleKey, &DrillMenu::random_angle}};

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
  // Until the data directory has its own, the one kept in a read-only
  // program folder holds the user's choices.
  std::string path = SettingsPath(p);
  if (!FileExists(path) && !p.read_only_dir.empty())
    path = JoinPath(p.read_only_dir, "OP.ini");
  const IniLines ini = ReadIniFile(path).value_or(IniLines{});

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
  for (const ModeSetting& mode : kModeSettings) {
    if (IniFind(ini, TrainingSection(), mode.key()))
      p.settings.Note(mode.key());
    p.tk.SetChecked(menu.*mode.item, yes(mode.key()));
  }
  if (auto unfiled = IniFind(ini, ScoresSection(), UnfiledKey())) {
    p.settings.Note(UnfiledKey());
    // A negative count: some times were unsaved, how many is not known.
    p.unfiled_times = std::max<int64_t>(0, TextToInt(*unfiled));
    p.unfiled_known = TextToInt(*unfiled) >= 0;
  }
  if (yes(SlowCasesKey())) p.tk.SetChecked(menu.each_once, false);

  const TextList oll_pieces =
      SplitText(Read(ini, ExcludedSection(), "OLL", ""));
  const TextList pll_pieces =
      SplitText(Read(ini, ExcludedSection(), "PLL", ""));
  if (!ApplyExcludedList(p, CaseSet::kOll, oll_pieces) ||
      !ApplyExcludedList(p, CaseSet::kPll, pll_pieces))
    FatalAbort(p, SettingsErrorMessage(), Gbk("出错啦！"));
}

Text ExcludedList(Program& p, CaseSet set, bool yield) {
  Text list;
  for (int n = 1; n <= CaseCount(set); ++n) {
    if (p.tk.IsChecked(p.tiles[set].checks[n])) {
      if (!list.empty()) list += ",";
      list += IntToText(n);
    }
    if (yield) p.tk.ProcessEvents();
  }
  return list;
}

namespace {

struct Value {
  Text section, key, value;
};

// The count of unsaved times as the file keeps it. While the program runs
// only "none" (0) or "some, not counted" (-1) is written, so that an accept
// writes the file only when the first unsaved time comes; the exact number
// is written at the end. A start after a crash then counts every recovered
// time as unsaved: a question too many, never one too few.
Text UnfiledValue(const Program& p, bool exact) {
  if (!exact) return p.unfiled_times > 0 ? "-1" : "0";
  return IntToText(
      static_cast<int32_t>(std::min<int64_t>(p.unfiled_times, INT32_MAX)));
}

// Everything the file stores, as the controls hold it now.
std::vector<Value> CurrentValues(Program& p, bool yield, bool exact) {
  std::vector<Value> values = {
      {TrainingSection(), RealFrequencyKey(),
       YesNo(p.tk.IsChecked(p.main.real_frequency))},
      {TrainingSection(), TrainedSetKey(),
       p.tk.IsChecked(p.main.radio_pll) ? "PLL" : "OLL"},
      {TrainingSection(), CountdownKey(), p.tk.GetText(p.main.countdown_edit)},
      {TrainingSection(), RevealKey(), p.tk.GetText(p.main.reveal_edit)}};
  const Text oll = ExcludedList(p, CaseSet::kOll, yield);
  const Text pll = ExcludedList(p, CaseSet::kPll, yield);
  values.push_back({ExcludedSection(), "OLL", oll});
  values.push_back({ExcludedSection(), "PLL", pll});
  // A mode goes into the file once it has been ticked; a file of someone who
  // never used one stays as it always was. So does the count of unsaved
  // times, which the file holds once there were any.
  for (const ModeSetting& mode : kModeSettings) {
    const bool on = p.tk.IsChecked(p.drill.menu.*mode.item);
    if (on || p.settings.InFile(mode.key()))
      values.push_back({TrainingSection(), mode.key(), YesNo(on)});
  }
  if (p.unfiled_times > 0 || p.settings.InFile(UnfiledKey()))
    values.push_back({ScoresSection(), UnfiledKey(), UnfiledValue(p, exact)});
  return values;
}

// The values as one text, to tell whether anything changed since the last
// write.
Text Snapshot(const std::vector<Value>& values) {
  Text all;
  for (const Value& v : values)
    all += v.section + '\n' + v.key + '\n' + v.value + '\n';
  return all;
}

// At most one write of the file for all keys; a failed write leaves the old
// file and is tried again at the next change.
void WriteValues(Program& p, const std::vector<Value>& values) {
  std::vector<IniEntry> entries;
  for (const Value& v : values) entries.push_back({v.section, v.key, v.value});
  if (!WriteIniValues(SettingsPath(p), entries)) return;
  p.settings.written = Snapshot(values);
  for (const Value& v : values) p.settings.Note(v.key);
}

}  // namespace

void SaveSettings(Program& p) {
  p.settings.follow = false;
  WriteValues(p, CurrentValues(p, true, true));
}

void FollowSettings(Program& p) {
  if (!p.settings.follow || p.tk.Ending()) return;
  std::vector<Value> values = CurrentValues(p, false, false);
  if (Snapshot(values) == p.settings.written) return;
  WriteValues(p, values);
}

void StartFollowingSettings(Program& p) {
  p.settings.follow = true;
  // As the file was read: a count it held is exact until the next change.
  p.settings.written = Snapshot(CurrentValues(p, false, true));
}

}  // namespace velquist
