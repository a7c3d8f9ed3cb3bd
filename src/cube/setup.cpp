#include "cube/setup.h"

#include <cstdlib>
#include <utility>

#include "cube/cube.h"
#include "cube/last_layer.h"
#include "cube/setup_table.h"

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

const CaseEntry& CaseEntryOf(CaseSet set, int number) {
  const CaseTable& table = BuiltInCaseTable();
  const auto& cases = set == CaseSet::kOll ? table.oll : table.pll;
  if (number < 1 || number > static_cast<int>(cases.size())) std::abort();
  return cases[number - 1];
}

bool LastLayerDone(CaseSet set, const Cube& cube) {
  if (!FirstTwoLayersSolved(cube) ||
      OrientationClass(OrientationOf(cube)) != SolvedOrientationClass())
    return false;
  return set == CaseSet::kOll ||
         PermutationClass(PermutationOf(cube)) == SolvedPermutationClass();
}

// U turns at either end do not change what a sequence shows of a case.
Algorithm WithoutOuterUTurns(Algorithm moves) {
  const auto u_turn = [](const Move& m) {
    return m.axis == Axis::kY && m.layers == kLayerPos;
  };
  while (!moves.empty() && u_turn(moves.back())) moves.pop_back();
  size_t first = 0;
  while (first < moves.size() && u_turn(moves[first])) ++first;
  return Algorithm(moves.begin() + static_cast<long>(first), moves.end());
}

// Whether `setup` is the case's own algorithm undone, which a cuber who
// knows the algorithm would recognise at once.
bool UndoesTheAlgorithm(CaseSet set, int number,
                        const std::vector<int>& setup) {
  const Algorithm algorithm =
      ParseAlgorithm(CaseEntryOf(set, number).algorithm).moves;
  return WithoutOuterUTurns(ParseAlgorithm(MovesText(setup)).moves) ==
         WithoutOuterUTurns(Inverse(algorithm));
}

CubieCube UTurns(int quarter_turns) {
  CubieCube c;
  for (int i = 0; i < quarter_turns; ++i) c = Multiply(c, FaceMove(kFaceU));
  return c;
}

}  // namespace

CubieCube CaseState(CaseSet set, int number) {
  const Cube cube =
      CaseOf(ParseAlgorithm(CaseEntryOf(set, number).algorithm).moves);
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

std::vector<int> SetupMoves(const CubieCube& state, SetupRandom& random) {
  const std::vector<std::vector<int>> setups =
      BuiltInSetupTable().SetupsOf(state);
  if (setups.empty()) return {};
  return setups[Below(random, static_cast<int>(setups.size()))];
}

std::string UTurnText(int u_turns) {
  static const char* const kTurns[4] = {"", "U", "U2", "U'"};
  return kTurns[u_turns & 3];
}

int AngleOfSetup(CaseSet set, int number, const std::vector<int>& setup) {
  const Algorithm algorithm =
      ParseAlgorithm(CaseEntryOf(set, number).algorithm).moves;
  Cube start;
  start.Apply(ParseAlgorithm(MovesText(setup)).moves);
  for (const int u_turns : {0, 1, 3, 2}) {
    Cube cube = start;
    cube.Apply(ParseAlgorithm(UTurnText(u_turns)).moves);
    cube.Apply(algorithm);
    if (LastLayerDone(set, cube.WithStandardCenters())) return u_turns;
  }
  std::abort();  // a setup of another case
}

DrawnSetup RandomSetup(CaseSet set, int number, SetupRandom& random,
                       const std::string& previous) {
  DrawnSetup drawn;
  // Every case has many different shortest setups, so this ends at once in
  // practice; the bound only keeps a broken table from hanging.
  for (int attempt = 0; attempt < 64; ++attempt) {
    const std::vector<int> moves =
        SetupMoves(RandomInstance(set, number, random), random);
    if (moves.empty()) continue;
    drawn.moves = MovesText(moves);
    drawn.u_turns = AngleOfSetup(set, number, moves);
    if (drawn.moves != previous && !UndoesTheAlgorithm(set, number, moves))
      break;
  }
  return drawn;
}

}  // namespace velquist::cube
