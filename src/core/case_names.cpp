/*
 * Names each case from two tables kept in picture-file order and builds its title from the set,
 * the number and that name.
 */
#include "core/case_names.h"

#include <array>

namespace velquist {

namespace {

// In the order of the picture files: OLL by the standard numbering, PLL
// alphabetically by letter name.
constexpr std::array<const char*, kOllCount> kOllNames = {
    "点型",     "点型",     "点型",     "点型",     "方块型",    "方块型",
    "小闪电型", "小闪电型", "鱼型",     "鱼型",     "小闪电型",  "小闪电型",
    "骑士型",   "骑士型",   "骑士型",   "骑士型",   "点型",      "点型",
    "点型",     "点型",     "十字 H",   "十字 Pi",  "十字 车灯", "十字 T",
    "十字 L",   "反小鱼",   "小鱼",     "角块已对", "不规则型",  "不规则型",
    "P型",      "P型",      "T型",      "C型",      "鱼型",      "W型",
    "鱼型",     "W型",      "大闪电型", "大闪电型", "不规则型",  "不规则型",
    "P型",      "P型",      "T型",      "C型",      "小L型",     "小L型",
    "小L型",    "小L型",    "一字型",   "一字型",   "小L型",     "小L型",
    "一字型",   "一字型",   "角块已对",
};

constexpr std::array<const char*, kPllCount> kPllNames = {
    "Aa", "Ab", "E",  "F",  "Ga", "Gb", "Gc", "Gd", "H", "Ja", "Jb",
    "Na", "Nb", "Ra", "Rb", "T",  "Ua", "Ub", "V",  "Y", "Z",
};

}  // namespace

Text CaseName(CaseSet set, int n) {
  // Numbers start at 1, hence n - 1 below; an n outside the set gives an empty name instead of
  // reading past the table.
  if (n < 1 || n > CaseCount(set)) return Text();
  // OLL names are written here in UTF-8 and converted to GBK; the PLL letter names are ASCII,
  // which is the same in both.
  return set == CaseSet::kOll ? Gbk(kOllNames[n - 1]) : Text(kPllNames[n - 1]);
}

Text CaseTitle(CaseSet set, int n) {
  // PLL titles leave out the number: PLL 7 reads "PLL Gc".
  if (set == CaseSet::kPll) return Text(SetName(set)) + " " + CaseName(set, n);
  return Text(SetName(set)) + " " + CaseNumberText(n) + " " + CaseName(set, n);
}

}  // namespace velquist
