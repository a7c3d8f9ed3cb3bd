// The draw that brings the slow cases back more often: each included case
// is weighted by its own record against the set's average.
#pragma once

#include <cstdint>
#include <vector>

#include "core/text.h"
#include "program/program.h"

namespace velquist {

// Weights are whole sixteenths, so a fixed record gives exact numbers:
// 16 is a case as fast as the set's average.
constexpr int32_t kSlowWeightUnit = 16;
constexpr int32_t kSlowWeightMin = 4;   // a quarter
constexpr int32_t kSlowWeightMax = 64;  // four times

// The weight of each record, in order. The rule:
//   - a case with no time yet weighs kSlowWeightMax, so no case is drawn
//     more often than one not yet tried;
//   - every other case weighs 16 × (its average / the set's average)²,
//     rounded to a whole number and held between 4 and 64, i.e. the squared
//     ratio clamped to [1/4, 4]: twice as slow as the average comes four
//     times as often, half as slow a quarter as often;
//   - the set's average is the mean of the averages of the cases with times
//     (each case counts once, however often it was practised); a case's
//     average is the mean of its entries, read as its tile reads them.
// The squared ratio makes a gap of a second or two on a 5-second set
// plainly felt while the clamp keeps a single 60-second slip from crowding
// out the rest. When the set's average is 0 or less (irregular records),
// every case with times weighs 16.
std::vector<int32_t> SlowCaseWeights(const std::vector<Text>& records);

// The case that cell f (1 to the sum of the weights) falls in: the cells of
// included[i] follow those of included[i - 1].
int CaseOfCell(const std::vector<int>& included,
               const std::vector<int32_t>& weights, int32_t f);

// One of `included` (non-empty) drawn by the weights of its records; a
// single case does not step the generator.
int SlowCaseDraw(Program& p, CaseSet set, const std::vector<int>& included);

}  // namespace velquist
