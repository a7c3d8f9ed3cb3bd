// A long history of one case for the benchmarks: plausible times getting
// faster from 9.8 s to 5.2 s, with spread, never under 1.5 s.
#pragma once

#include <algorithm>
#include <random>
#include <string>

namespace velquist::bench {

inline std::string LongHistory(int times, unsigned seed) {
  std::mt19937 rng(seed);
  std::normal_distribution<double> spread(0, 700);
  std::string record;
  for (int i = 0; i < times; ++i) {
    const double trend = 9800 - 4600.0 * i / std::max(1, times - 1);
    const int ms = std::max(1500, static_cast<int>(trend + spread(rng)));
    if (i) record += ',';
    record += std::to_string(ms);
  }
  return record;
}

}  // namespace velquist::bench
