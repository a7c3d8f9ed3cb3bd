#include "training/case_round.h"

#include "training/random_draw.h"

namespace velquist {

int RoundDraw(Program& p, CaseSet set, const std::vector<int>& included) {
  std::vector<int>& done = p.drill.round_done[set];
  done.resize(CaseCount(set) + 1, 0);
  int& last = p.drill.round_last[set];
  const bool over = p.drill.round_end_told[set] && done[last] > 0;
  std::vector<int> left;
  if (!over)
    for (int n : included)
      if (done[n] == 0) left.push_back(n);
  if (left.empty()) {
    // A new round, not opening with the case of the attempt just before.
    const CaseRef before = p.attempt.current_case;
    const int avoid = before.set == set ? before.number : 0;
    done.assign(CaseCount(set) + 1, 0);
    p.drill.round_end_told[set] = false;
    for (int n : included)
      if (n != avoid || included.size() == 1) left.push_back(n);
  }
  const int32_t k = RandomInRange(p, 1, static_cast<int32_t>(left.size()));
  const int number = left[k - 1];
  int remaining = 0;
  for (int n : included)
    if (done[n] == 0 && n != number) ++remaining;
  p.drill.round_left = remaining;
  if (remaining == 0) {
    last = number;
    p.drill.round_end_told[set] = true;
  }
  return number;
}

void ResetRounds(Program& p) {
  for (auto& done : p.drill.round_done) done.clear();
  p.drill.round_last = {};
  p.drill.round_end_told = {};
  p.drill.round_left = -1;
}

Text RoundLeftText(int left) {
  if (left <= 0) return Gbk("本轮最后一个Case，下次开始新的一轮");
  return Gbk("本轮还剩") + IntToText(left) + Gbk("个Case");
}

}  // namespace velquist
