// velquist-scramble SET N [COUNT] [--seed S]: prints COUNT setups for case N
// of OLL or PLL, one a line, so that they can be checked with any cube.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "cube/setup.h"

namespace {

int Usage() {
  std::fputs(
      "usage: velquist-scramble OLL|PLL N [COUNT] [--seed S]\n"
      "  prints COUNT (default 1) setups for case N (OLL 1-57, PLL 1-21)\n",
      stderr);
  return 2;
}

// A whole decimal number from `lo` to `hi`, or nothing.
std::optional<uint64_t> Number(const char* text, uint64_t lo, uint64_t hi) {
  if (*text == '\0' || std::strlen(text) > 19) return std::nullopt;
  uint64_t n = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return std::nullopt;
    n = n * 10 + static_cast<uint64_t>(*c - '0');
  }
  if (n < lo || n > hi) return std::nullopt;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  using velquist::cube::CaseSet;
  std::optional<uint64_t> seed;
  const char* positional[3] = {nullptr, nullptr, nullptr};
  int count_positional = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
      seed = Number(argv[++i], 0, UINT64_MAX);
      if (!seed) return Usage();
    } else if (count_positional < 3) {
      positional[count_positional++] = argv[i];
    } else {
      return Usage();
    }
  }
  if (count_positional < 2) return Usage();
  const std::string set_name = positional[0];
  if (set_name != "OLL" && set_name != "PLL") return Usage();
  const CaseSet set = set_name == "OLL" ? CaseSet::kOll : CaseSet::kPll;
  const auto number = Number(positional[1], 1, set == CaseSet::kOll ? 57 : 21);
  const auto count =
      count_positional == 3 ? Number(positional[2], 0, 100000000) : 1;
  if (!number || !count) return Usage();

  velquist::cube::SetupRandom random(seed ? *seed : std::random_device{}());
  std::string previous;
  for (uint64_t k = 0; k < *count; ++k) {
    previous = velquist::cube::RandomSetup(set, static_cast<int>(*number),
                                           random, previous);
    std::printf("%s\n", previous.c_str());
  }
  return 0;
}
