// The algorithms the case pictures and formula hints are made from.
#pragma once

#include <span>
#include <string_view>

namespace velquist::cube {

enum class CaseSet { kOll, kPll };

struct CaseEntry {
  int number;                  // 1-based within its set
  std::string_view name;       // PLL letter name; empty for OLL
  std::string_view algorithm;  // as shown to the user
};

struct CaseTable {
  std::span<const CaseEntry> oll;  // OLL 1-57, standard numbering
  std::span<const CaseEntry> pll;  // PLL 1-21, alphabetical by name
};

inline constexpr int kOllCount = 57;
inline constexpr int kPllCount = 21;

const CaseTable& BuiltInCaseTable();

}  // namespace velquist::cube
