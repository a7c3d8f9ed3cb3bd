#include "results/trend.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "results/score_book.h"

namespace velquist {

std::vector<int32_t> RecordEntries(std::string_view record) {
  std::vector<int32_t> out;
  ForEachEntry(record, [&out](int32_t entry) { out.push_back(entry); });
  return out;
}

namespace {

// The smallest and the largest of a window.
void Extremes(const int32_t* first, int window, int32_t& low, int32_t& high) {
  low = high = first[0];
  for (int k = 1; k < window; ++k) {
    low = std::min(low, first[k]);
    high = std::max(high, first[k]);
  }
}

// Sum of a window with its single lowest and single highest entry taken
// out; 64 bits, so it stays exact.
int64_t TrimmedSum(const int32_t* first, int window) {
  int64_t sum = 0;
  for (int k = 0; k < window; ++k) sum += first[k];
  int32_t low = 0, high = 0;
  Extremes(first, window, low, high);
  return sum - low - high;
}

}  // namespace

std::vector<double> RunningAverages(const std::vector<int32_t>& times,
                                    int window) {
  std::vector<double> out;
  if (window < 3 || static_cast<int64_t>(times.size()) < window) return out;
  out.reserve(times.size() - window + 1);
  // The window slides: its sum follows the time that comes and the one that
  // goes, and its extremes need a fresh look only when one of them goes.
  int64_t sum = 0;
  for (int k = 0; k < window; ++k) sum += times[k];
  int32_t low = 0, high = 0;
  Extremes(times.data(), window, low, high);
  out.push_back(static_cast<double>(sum - low - high) / (window - 2));
  for (size_t i = 1; i + window <= times.size(); ++i) {
    const int32_t gone = times[i - 1], come = times[i + window - 1];
    sum += static_cast<int64_t>(come) - gone;
    if (gone == low || gone == high) {
      Extremes(&times[i], window, low, high);
    } else {
      low = std::min(low, come);
      high = std::max(high, come);
    }
    out.push_back(static_cast<double>(sum - low - high) / (window - 2));
  }
  return out;
}

std::optional<int32_t> LatestAverage(const std::vector<int32_t>& times,
                                     int window) {
  if (window < 3 || static_cast<int64_t>(times.size()) < window)
    return std::nullopt;
  const int64_t sum = TrimmedSum(&times[times.size() - window], window);
  // Integer division truncates toward zero, as the tiles' averages do.
  return static_cast<int32_t>(sum / (10 * static_cast<int64_t>(window - 2)));
}

std::vector<int32_t> BestSoFar(const std::vector<int32_t>& times) {
  std::vector<int32_t> out;
  out.reserve(times.size());
  for (int32_t t : times)
    out.push_back(out.empty() ? t : std::min(out.back(), t));
  return out;
}

namespace {

// The quantile q of the values, linearly interpolated; reorders `v`. Linear
// time, so a long history redraws as quickly as a short one.
double Quantile(std::vector<int32_t>& v, double q) {
  const double at = q * static_cast<double>(v.size() - 1);
  const auto i = static_cast<std::ptrdiff_t>(at);
  std::nth_element(v.begin(), v.begin() + i, v.end());
  const double a = v[i];
  if (i + 1 >= static_cast<std::ptrdiff_t>(v.size())) return a;
  const double b = *std::min_element(v.begin() + i + 1, v.end());
  return a + (at - static_cast<double>(i)) * (b - a);
}

}  // namespace

BulkRange FitBulk(const std::vector<int32_t>& times) {
  BulkRange r;
  if (times.empty()) return r;
  const auto [low, high] = std::minmax_element(times.begin(), times.end());
  r.low = *low;
  r.high = r.cut_above = *high;
  r.mis_tap_below = *low;
  if (times.size() < 5) return r;
  std::vector<int32_t> v = times;
  const double q1 = Quantile(v, 0.25), median = Quantile(v, 0.5),
               q3 = Quantile(v, 0.75);
  const double fence = std::max(q3 + 3 * (q3 - q1), 2 * median);
  if (fence < *high) r.cut_above = static_cast<int32_t>(std::floor(fence));
  if (median > 0) r.mis_tap_below = std::max<double>(*low, median / 3);
  if (!r.IsSlip(*high) && !r.IsMisTap(*low)) return r;
  // The median itself is neither, so some times remain.
  r.low = *high;
  r.high = *low;
  for (int32_t t : times) {
    if (r.IsSlip(t) || r.IsMisTap(t)) continue;
    r.low = std::min(r.low, t);
    r.high = std::max(r.high, t);
  }
  return r;
}

std::vector<ChartPoint> ThinToColumns(const std::vector<ChartPoint>& points,
                                      double x_min, double x_max, int columns) {
  if (columns <= 0 || static_cast<int64_t>(points.size()) <= columns ||
      !(x_max > x_min))
    return points;
  std::vector<ChartPoint> out;
  out.reserve(4 * static_cast<size_t>(columns));
  const double scale = columns / (x_max - x_min);
  size_t i = 0;
  while (i < points.size()) {
    const double column = std::clamp(std::floor((points[i].x - x_min) * scale),
                                     0.0, columns - 1.0);
    // The run of points in this column: [i, end).
    size_t end = i + 1;
    size_t low = i, high = i;
    while (end < points.size() &&
           std::clamp(std::floor((points[end].x - x_min) * scale), 0.0,
                      columns - 1.0) == column) {
      if (points[end].y < points[low].y) low = end;
      if (points[end].y > points[high].y) high = end;
      ++end;
    }
    size_t keep[] = {i, low, high, end - 1};
    std::sort(std::begin(keep), std::end(keep));
    for (size_t k = 0; k < 4; ++k)
      if (k == 0 || keep[k] != keep[k - 1]) out.push_back(points[keep[k]]);
    i = end;
  }
  return out;
}

}  // namespace velquist
