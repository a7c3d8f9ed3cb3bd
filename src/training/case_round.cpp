/*
 * Draws each included case once per round in random order: flags in p.drill.round_done mark the
 * cases drawn this round, round_last keeps a new round from opening with the previous case, and
 * round_left carries the count to AfterDraw's note.
 */
#include "training/case_round.h"

#include "training/random_draw.h"

namespace velquist {

int RoundDraw(Program& p, CaseSet set, const std::vector<int>& included) {
  std::vector<bool>& done = p.drill.round_done[set];
  // Indexed by case number from 1, so slot 0 stays unused; resize keeps the flags already set.
  done.resize(CaseCount(set) + 1, false);
  std::vector<int> left;
  for (int n : included)
    if (!done[n]) left.push_back(n);
  if (left.empty()) {
    done.assign(CaseCount(set) + 1, false);
    for (int n : included)
      if (n != p.drill.round_last[set] || included.size() == 1)
        left.push_back(n);
  }
  const int32_t k = RandomInRange(p, 1, static_cast<int32_t>(left.size()));
  const int number = left[k - 1];
  done[number] = true;
  p.drill.round_last[set] = number;
  int remaining = 0;
  for (int n : included)
    if (!done[n]) ++remaining;
  p.drill.round_left = remaining;
  return number;
}

void ResetRounds(Program& p) {
  for (auto& done : p.drill.round_done) done.clear();
  p.drill.round_last = {};
  p.drill.round_left = -1;
}

Text RoundLeftText(int left) {
  if (left <= 0) return Gbk("本轮最后一个Case，下次开始新的一轮");
  return Gbk("本轮还剩") + IntToText(left) + Gbk("个Case");
}

}  // namespace velquist
