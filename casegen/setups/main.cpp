// velquist-setup-tablegen BOUND [OUTPUT]: finds the shortest setups of all
// last-layer positions up to BOUND moves; a position one move longer is a U
// turn before or after a shorter one, or else is solved on its own. Prints
// the length distribution and writes the table the program carries: per
// class of positions, a few of its shortest setups.
//
// The run behind the committed table:
//   velquist-setup-tablegen 15 src/cube/last_layer_setups.bin
// velquist-setup-tablegen --complete IN OUT reads a table written before
// and adds the positions it lacks.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cube/move_symmetry.h"
#include "cube/setup_table.h"
#include "long_positions.h"
#include "shortest_search.h"
#include "table_file.h"

namespace velquist::setupgen {
namespace {

constexpr int kKeep = 4;
constexpr int kKeepOriented = 24;

std::vector<int> UTurn(int quarter_turns) {
  if (quarter_turns == 0) return {};
  return {quarter_turns - 1};
}

// A position one move beyond the bound is a U turn before or after a
// shorter one, when the search has shown it is no shorter than that.
void FillByUTurns(ShortestSearch& search, int bound) {
  std::vector<bool> open(cube::kLastLayerIndices);
  for (int i = 0; i < cube::kLastLayerIndices; ++i)
    open[i] = search.found()[i].length == 0xFF;
  std::vector<std::vector<int>> extra;
  for (const Found& f : search.found()) {
    if (f.length == 0xFF || f.length + 2 <= bound) continue;
    for (const std::vector<int>& moves : f.kept) {
      for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
          std::vector<int> s = UTurn(a);
          s.insert(s.end(), moves.begin(), moves.end());
          for (int m : UTurn(b)) s.push_back(m);
          if (static_cast<int>(s.size()) != bound + 1) continue;
          const int index = cube::LastLayerIndex(cube::Apply({}, s));
          if (open[index]) extra.push_back(s);
        }
      }
    }
  }
  for (const std::vector<int>& s : extra) search.Offer(s);
}

void PrintDistribution(const ShortestSearch& search) {
  std::vector<long> by_length(32);
  long total = 0, reached = 0, sum = 0;
  for (const Found& f : search.found()) {
    if (f.length == 0xFF) continue;
    ++reached;
    ++by_length[f.length];
    sum += f.length;
    total += static_cast<long>(f.kept.size());
  }
  for (int n = 0; n < 32; ++n)
    if (by_length[n] > 0) std::printf("%2d moves: %ld\n", n, by_length[n]);
  std::printf("positions %ld of %d, mean %.4f, kept setups %ld\n", reached,
              cube::kLastLayerPositions,
              reached > 0 ? static_cast<double>(sum) / reached : 0.0, total);
}

}  // namespace
}  // namespace velquist::setupgen

namespace velquist::setupgen {
namespace {

// --complete IN OUT: takes the setups of a table written before, solves
// the positions it lacks and writes the whole table again.
int Complete(const char* in, const char* out) {
  std::ifstream file(in, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                         std::istreambuf_iterator<char>());
  const cube::SetupTable table(bytes.data(), bytes.size());
  if (!table.ok()) return 1;
  ShortestSearch search(kKeep, kKeepOriented, 20261213);
  for (const cube::CubieCube& c : EveryPosition())
    for (const std::vector<int>& s : table.SetupsOf(c)) search.Offer(s);
  const uint64_t nodes = SolveUnreached(search, 16, 8);
  std::printf("the rest: %llu nodes\n", static_cast<unsigned long long>(nodes));
  PrintDistribution(search);
  return WriteTable(search.found(), out) ? 0 : 1;
}

}  // namespace
}  // namespace velquist::setupgen

int main(int argc, char** argv) {
  using namespace velquist;
  if (argc == 4 && std::string(argv[1]) == "--complete")
    return setupgen::Complete(argv[2], argv[3]);
  if (argc < 2) {
    std::fputs("usage: velquist-setup-tablegen BOUND [OUTPUT]\n", stderr);
    return 2;
  }
  const int bound = std::atoi(argv[1]);
  if (bound < 1 || bound > 16) return 2;
  const auto start = std::chrono::steady_clock::now();
  setupgen::ShortestSearch search(setupgen::kKeep, setupgen::kKeepOriented,
                                  20261213);
  const auto tables = std::chrono::steady_clock::now();
  const uint64_t nodes = search.Run(bound);
  const auto searched = std::chrono::steady_clock::now();
  uint64_t alone = 0;
  if (bound < 16) {
    setupgen::FillByUTurns(search, bound);
    alone = setupgen::SolveUnreached(search, bound + 1, 8);
  }
  const auto filled = std::chrono::steady_clock::now();
  const auto seconds = [](auto a, auto b) {
    return std::chrono::duration<double>(b - a).count();
  };
  std::printf(
      "tables %.1f s, search %.1f s, %llu nodes; the rest %.1f s, "
      "%llu nodes\n",
      seconds(start, tables), seconds(tables, searched),
      static_cast<unsigned long long>(nodes), seconds(searched, filled),
      static_cast<unsigned long long>(alone));
  setupgen::PrintDistribution(search);
  if (argc < 3) return 0;
  return setupgen::WriteTable(search.found(), argv[2]) ? 0 : 1;
}
