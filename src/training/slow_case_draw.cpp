/*
 * Turns each included case's score record into a weight and draws by the weights. SlowCaseDraw
 * reads the records in the order of included, SlowCaseWeights keeps that order, and CaseOfCell
 * walks the same order, so weights[i] belongs to included[i].
 */
#include "training/slow_case_draw.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "program/score_record.h"
#include "training/random_draw.h"

namespace velquist {

namespace {

// The mean entry in milliseconds; none for an empty record. Entries are read
// as the tiles read them.
std::optional<double> RecordMean(std::string_view record) {
  const RecordTotals totals = ScanRecord(record);
  if (totals.count == 0) return std::nullopt;
  return static_cast<double>(totals.sum) / static_cast<double>(totals.count);
}

}  // namespace

std::vector<int32_t> SlowCaseWeights(const std::vector<Text>& records) {
  std::vector<std::optional<double>> means;
  double total = 0;
  int timed = 0;
  for (const Text& record : records) {
    means.push_back(RecordMean(record));
    if (means.back()) {
      total += *means.back();
      ++timed;
    }
  }
  // Only cases with times count here; when none is timed, every case takes the no-time weight
  // below.
  const double set_mean = timed > 0 ? total / timed : 0;
  std::vector<int32_t> weights;
  for (const auto& mean : means) {
    if (!mean) {
      weights.push_back(kSlowWeightMax);
    } else if (set_mean <= 0) {
      weights.push_back(kSlowWeightUnit);
    } else {
      // A negative mean counts as 0, which the clamp then lifts to kSlowWeightMin.
      const double ratio = std::max(*mean, 0.0) / set_mean;
      // Example: a mean of 7.5 s against a set mean of 5 s gives a ratio of 1.5, so 16 × 2.25 = 36
      // cells.
      const double w = std::round(kSlowWeightUnit * ratio * ratio);
      weights.push_back(static_cast<int32_t>(
          std::clamp(w, double{kSlowWeightMin}, double{kSlowWeightMax})));
    }
  }
  return weights;
}

int SlowCaseDraw(Program& p, CaseSet set, const std::vector<int>& included) {
  std::vector<Text> records;
  for (int n : included) records.push_back(p.score_book.Record(set, n));
  const std::vector<int32_t> weights = SlowCaseWeights(records);
  int32_t total = 0;
  for (int32_t w : weights) total += w;
  // At most 57 × 64 = 3648 cells, well inside the generator's 0-32767.
  return CaseOfCell(included, weights, RandomInRange(p, 1, total));
}

int CaseOfCell(const std::vector<int>& included,
               const std::vector<int32_t>& weights, int32_t f) {
  // Example: with weights {16, 36} and f = 20, the first case's 16 cells are skipped and the last
  // case takes the remaining 4.
  for (size_t i = 0; i + 1 < included.size(); ++i) {
    if (f <= weights[i]) return included[i];
    f -= weights[i];
  }
  return included.back();
}

}  // namespace velquist
