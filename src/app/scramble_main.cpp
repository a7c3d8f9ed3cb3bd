// velquist-scramble SET N [COUNT] [--angle] [--seed S]: prints COUNT setups
// for case N of OLL or PLL, one a line, so that they can be checked with
// any cube; with --angle each is followed by a tab and the U turn to make
// before the case's algorithm (as the program's hint shows it with 随机角度).
// velquist-scramble --lengths SET COUNT [--seed S]: how long the setups of
// COUNT cases are, the cases coming as often as in real solves.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cube/setup.h"

namespace {

using velquist::cube::CaseSet;
using velquist::cube::SetupRandom;

int Usage() {
  std::fputs(
      "usage: velquist-scramble OLL|PLL N [COUNT] [--angle] [--seed S]\n"
      "  prints COUNT (default 1) setups for case N (OLL 1-57, PLL 1-21);\n"
      "  --angle adds a tab and the U turn to make before the algorithm\n"
      "       velquist-scramble --lengths OLL|PLL COUNT [--seed S]\n"
      "  prints how many of COUNT setups have each length\n",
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

std::optional<CaseSet> SetNamed(const char* name) {
  if (std::strcmp(name, "OLL") == 0) return CaseSet::kOll;
  if (std::strcmp(name, "PLL") == 0) return CaseSet::kPll;
  return std::nullopt;
}

bool Odd(const uint8_t* p) {
  int inversions = 0;
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) inversions += p[i] > p[j];
  return inversions % 2 == 1;
}

// Whether only a U turn is left to do.
bool SolvedUpToU(const velquist::cube::CubieCube& c) {
  for (int d = 0; d < 4; ++d) {
    bool turned = true;
    for (int i = 0; i < 4; ++i)
      turned = turned && c.cp[i] == (i + d) % 4 && c.ep[i] == (i + d) % 4;
    if (turned) return true;
  }
  return false;
}

// A last-layer position, every one equally likely, that shows a case of
// the set: so each case comes as often as it does in real solves.
velquist::cube::CubieCube RandomCase(CaseSet set, SetupRandom& random) {
  using velquist::cube::CubieCube;
  const auto below = [&](int n) {
    return static_cast<int>(random() % static_cast<uint64_t>(n));
  };
  for (;;) {
    CubieCube c;
    for (int i = 3; i > 0; --i) std::swap(c.cp[i], c.cp[below(i + 1)]);
    for (int i = 3; i > 0; --i) std::swap(c.ep[i], c.ep[below(i + 1)]);
    if (set == CaseSet::kOll) {
      int twist = 0, flip = 0;
      for (int i = 0; i < 3; ++i) {
        c.co[i] = static_cast<uint8_t>(below(3));
        c.eo[i] = static_cast<uint8_t>(below(2));
        twist += c.co[i];
        flip += c.eo[i];
      }
      c.co[3] = static_cast<uint8_t>((3 - twist % 3) % 3);
      c.eo[3] = static_cast<uint8_t>(flip % 2);
    }
    // Corners and edges swap together; a solved case is none of the set.
    if (Odd(c.cp.data()) != Odd(c.ep.data())) std::swap(c.ep[0], c.ep[1]);
    const bool oriented = c.co == CubieCube{}.co && c.eo == CubieCube{}.eo;
    if (set == CaseSet::kOll ? !oriented : !SolvedUpToU(c)) return c;
  }
}

int Lengths(CaseSet set, uint64_t count, SetupRandom& random) {
  std::map<size_t, uint64_t> by_length;
  uint64_t sum = 0;
  for (uint64_t k = 0; k < count; ++k) {
    // A position the table does not hold is drawn again, as the program
    // does.
    std::vector<int> moves;
    while (moves.empty())
      moves = velquist::cube::SetupMoves(RandomCase(set, random), random);
    const size_t n = moves.size();
    ++by_length[n];
    sum += n;
  }
  for (const auto& [length, times] : by_length)
    std::printf("%zu\t%llu\n", length, static_cast<unsigned long long>(times));
  std::printf(
      "mean\t%.3f\n",
      count > 0 ? static_cast<double>(sum) / static_cast<double>(count) : 0.0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<uint64_t> seed;
  bool angle = false, lengths = false;
  const char* positional[3] = {nullptr, nullptr, nullptr};
  int count_positional = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
      seed = Number(argv[++i], 0, UINT64_MAX);
      if (!seed) return Usage();
    } else if (std::strcmp(argv[i], "--angle") == 0) {
      angle = true;
    } else if (std::strcmp(argv[i], "--lengths") == 0) {
      lengths = true;
    } else if (count_positional < 3) {
      positional[count_positional++] = argv[i];
    } else {
      return Usage();
    }
  }
  SetupRandom random(seed ? *seed : std::random_device{}());
  if (lengths) {
    if (angle || count_positional != 2) return Usage();
    const auto set = SetNamed(positional[0]);
    const auto count = Number(positional[1], 0, 100000000);
    if (!set || !count) return Usage();
    return Lengths(*set, *count, random);
  }
  if (count_positional < 2) return Usage();
  const auto set = SetNamed(positional[0]);
  if (!set) return Usage();
  const auto number = Number(positional[1], 1, *set == CaseSet::kOll ? 57 : 21);
  const auto count =
      count_positional == 3 ? Number(positional[2], 0, 100000000) : 1;
  if (!number || !count) return Usage();
  std::string previous;
  for (uint64_t k = 0; k < *count; ++k) {
    const velquist::cube::DrawnSetup drawn = velquist::cube::RandomSetup(
        *set, static_cast<int>(*number), random, previous);
    previous = drawn.moves;
    if (angle)
      std::printf("%s\t%s\n", drawn.moves.c_str(),
                  velquist::cube::UTurnText(drawn.u_turns).c_str());
    else
      std::printf("%s\n", drawn.moves.c_str());
  }
  return 0;
}
