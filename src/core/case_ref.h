// How cases are numbered: OLL 1-57 and PLL 1-21, and their place in the
// score book and in history files.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace velquist {

enum class CaseSet { kOll = 0, kPll = 1 };

constexpr int kOllCount = 57;
constexpr int kPllCount = 21;
constexpr int kCaseCount = kOllCount + kPllCount;

constexpr int CaseCount(CaseSet set) {
  return set == CaseSet::kOll ? kOllCount : kPllCount;
}

// One value for each set, reached by the set itself.
template <typename T>
struct PerSet {
  std::array<T, 2> values{};
  T& operator[](CaseSet s) { return values[static_cast<size_t>(s)]; }
  const T& operator[](CaseSet s) const {
    return values[static_cast<size_t>(s)];
  }
  auto begin() { return values.begin(); }
  auto end() { return values.end(); }
  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }
};

struct CaseRef {
  CaseSet set = CaseSet::kPll;  // the program starts with "no case": PLL 0
  int number = 0;
  bool operator==(const CaseRef&) const = default;
};

// OLL n is n, PLL n is 57 + n.
constexpr int RecordIndex(CaseSet set, int n) {
  return set == CaseSet::kOll ? n : kOllCount + n;
}

// "01" ... "09", then "10" ... "57".
inline std::string CaseNumberText(int n) {
  return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

inline const char* SetName(CaseSet set) {
  return set == CaseSet::kOll ? "OLL" : "PLL";
}

}  // namespace velquist
