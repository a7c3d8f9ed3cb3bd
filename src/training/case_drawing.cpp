#include "training/case_drawing.h"

#include <vector>

#include "program/program_actions.h"
#include "training/drill_modes.h"
#include "training/random_draw.h"

namespace velquist {

namespace {

constexpr int kOllPairs[17][2] = {
    {3, 4},   {5, 6},   {7, 8},   {9, 10},  {11, 12}, {13, 14},
    {15, 16}, {26, 27}, {29, 30}, {31, 32}, {36, 38}, {39, 40},
    {41, 42}, {43, 44}, {47, 48}, {49, 50}, {53, 54}};
constexpr int kOllSingles[17] = {2,  17, 18, 19, 22, 23, 24, 25, 28,
                                 33, 34, 35, 37, 45, 46, 51, 52};
constexpr int kOllRare[5] = {1, 21, 55, 56, 57};

// How often each PLL case turns up in a real solve, in 72nds without the
// PLL skip (1/72), so out of 71: a case with no symmetry 4, E and Z (half
// symmetric) 2, H, Na and Nb 1. Entry n is PLL n, numbered alphabetically:
// Aa Ab E F Ga Gb Gc Gd H Ja Jb Na Nb Ra Rb T Ua Ub V Y Z.
constexpr int kPllWeights[21] = {4, 4, 2, 4, 4, 4, 4, 4, 1, 4, 4,
                                 1, 1, 4, 4, 4, 4, 4, 4, 4, 2};
constexpr int kPllWeightTotal = 71;

// The included cases of a set, in ascending order.
std::vector<int> IncludedCases(Program& p, CaseSet set) {
  std::vector<int> out;
  for (int n = 1; n <= CaseCount(set); ++n) {
    if (!p.tk.IsChecked(p.tiles[set].checks[n])) out.push_back(n);
    p.tk.ProcessEvents();
  }
  return out;
}

}  // namespace

int OllFrequencyTable(const RangeDraw& draw) {
  const int32_t f = draw(1, 215);
  if (f <= 136) {
    const int32_t k = draw(1, 17);
    const int32_t b = draw(0, 1);
    return kOllPairs[k - 1][b];
  }
  if (f <= 204) return kOllSingles[draw(1, 17) - 1];
  if (f <= 214) return kOllRare[draw(1, 5) - 1];
  return 20;
}

int PllFrequencyTable(const RangeDraw& draw) {
  // F picks a cell of the fixed 71-cell table; the cells of case n follow
  // those of case n - 1.
  int32_t f = draw(1, kPllWeightTotal);
  for (int n = 1; n < 21; ++n) {
    if (f <= kPllWeights[n - 1]) return n;
    f -= kPllWeights[n - 1];
  }
  return 21;
}

void DrawCase(Program& p) {
  Reseed(p);
  const std::vector<int> oll = IncludedCases(p, CaseSet::kOll);
  const std::vector<int> pll = IncludedCases(p, CaseSet::kPll);
  const bool real_frequency = p.tk.IsChecked(p.main.real_frequency);
  const RangeDraw draw = [&p](int32_t a, int32_t b) {
    return RandomInRange(p, a, b);
  };

  CaseSet set;
  int number;
  if (p.tk.IsChecked(p.main.radio_oll)) {
    set = CaseSet::kOll;
    number =
        real_frequency ? OllFrequencyTable(draw) : DrawIncluded(p, set, oll);
  } else if (p.tk.IsChecked(p.main.radio_pll)) {
    set = CaseSet::kPll;
    number =
        real_frequency ? PllFrequencyTable(draw) : DrawIncluded(p, set, pll);
  } else {
    FatalAbort(p,
               Gbk("训练项目中的OLL和PLL都没有被选中，程序认为出现了BUG，"
                   "在您点击确定之后将会关闭！"),
               Gbk("严重错误！"));
    return;
  }

  p.attempt.current_case = {set, number};
  p.attempt.drew_case = true;
  p.tk.SetPicture(p.main.case_picture,
                  p.tk.GetPicture(p.tiles[set].pictures[number]));
  p.tk.SetText(p.main.hint_edit, p.Hint(set, number));
  AfterDraw(p);
}

}  // namespace velquist
