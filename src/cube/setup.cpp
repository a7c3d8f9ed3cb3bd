#include "cube/setup.h"

#include <cstdlib>
#include <utility>

#include "cube/cube.h"
#include "cube/last_layer.h"
#include "cube/two_phase.h"

namespace velquist::cube {
namespace {

// Shuffles and draws by our own rule rather than the library's, so that a
// seed gives the same setups with every compiler.
int Below(SetupRandom& random, int n) {
  return static_cast<int>(random() % static_cast<uint64_t>(n));
}

bool Odd(const std::array<uint8_t, 4>& p) {
  int inversions = 0;
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) inversions += p[i] > p[j];
  return inversions % 2 == 1;
}

std::array<uint8_t, 4> Shuffled(SetupRandom& random) {
  std::array<uint8_t, 4> p = {0, 1, 2, 3};
  for (int i = 3; i > 0; --i) std::swap(p[i], p[Below(random, i + 1)]);
  return p;
}

CubieCube UTurns(int quarter_turns) {
  CubieCube c;
  for (int i = 0; i < quarter_turns; ++i) c = Multiply(c, FaceMove(kFaceU));
  return c;
}

}  // namespace

CubieCube CaseState(CaseSet set, int number) {
  const CaseTable& table = BuiltInCaseTable();
  const auto& cases = set == CaseSet::kOll ? table.oll : table.pll;
  if (number < 1 || number > static_cast<int>(cases.size())) std::abort();
  const Cube cube = CaseOf(ParseAlgorithm(cases[number - 1].algorithm).moves);
  const Orientation o = OrientationOf(cube);
  const Permutation p = PermutationOf(cube);
  // The sticker model lists the top edges from UF, the pieces from UR.
  CubieCube c;
  for (int i = 0; i < 4; ++i) {
    c.cp[i] = static_cast<uint8_t>(p.corners[i]);
    c.co[i] = static_cast<uint8_t>(o.corners[i]);
    c.ep[(i + 1) % 4] = static_cast<uint8_t>((p.edges[i] + 1) % 4);
    c.eo[(i + 1) % 4] = static_cast<uint8_t>(o.edges[i]);
  }
  return c;
}

CubieCube RandomInstance(CaseSet set, int number, SetupRandom& random) {
  CubieCube c = CaseState(set, number);
  if (set == CaseSet::kOll) {
    // The pattern fixes only which stickers face up; any order of the
    // pieces, of equal parity for corners and edges, shows the same case.
    const std::array<uint8_t, 4> corners = Shuffled(random);
    std::array<uint8_t, 4> edges = Shuffled(random);
    if (Odd(corners) != Odd(edges)) std::swap(edges[0], edges[1]);
    for (int i = 0; i < 4; ++i) {
      c.cp[i] = corners[i];
      c.ep[i] = edges[i];
    }
  }
  const int before = Below(random, 4);
  const int after = Below(random, 4);
  return Multiply(Multiply(UTurns(before), c), UTurns(after));
}

std::vector<int> SetupMoves(const CubieCube& state) {
  return InverseMoves(SolveTwoPhase(state));
}

std::string RandomSetup(CaseSet set, int number, SetupRandom& random,
                        const std::string& previous) {
  std::string setup;
  // Every case has at least four different instances, so this ends at
  // once in practice; the bound only keeps a broken table from hanging.
  for (int attempt = 0; attempt < 64; ++attempt) {
    setup = MovesText(SetupMoves(RandomInstance(set, number, random)));
    if (setup != previous) break;
  }
  return setup;
}

}  // namespace velquist::cube
