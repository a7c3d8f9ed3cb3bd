/*
 * Reads last-layer cases off a sticker cube: the state an algorithm solves, whether the first two
 * layers are done, and the twist, flip and placement of the four top corners and edges.
 * Orientation and Permutation values are packed into ClassKeys and minimised over turns of the top
 * layer, so cases that differ only by such a turn share a key. AllOrientationClasses and
 * AllPermutationClasses list every key that the twist, flip and parity rules allow. PieceMovesOf
 * turns a permutation into arrows from misplaced pieces to their targets.
 */
#include "cube/last_layer.h"

#include <algorithm>
#include <numeric>

namespace velquist::cube {
namespace {

// Scalar triple product; for unit axis vectors it is -1, 0 or 1.
int Cross(Vec a, Vec b, Vec c) {  // a . (b x c)
  return a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) +
         a.z * (b.x * c.y - b.y * c.x);
}

// The three sticker normals of a top corner, clockwise from the top one.
std::array<Vec, 3> CornerNormals(Vec corner) {
  Vec side_x{corner.x, 0, 0};
  Vec side_z{0, 0, corner.z};
  // Seen from outside, U -> a -> b is clockwise when U . (a x b) is -1
  // (U, R, F at the front right corner).
  if (Cross(kUp, side_x, side_z) == -1) return {kUp, side_x, side_z};
  return {kUp, side_z, side_x};
}

// For example, (1,1,0) gives (1,0,0).
Vec EdgeSide(Vec edge) { return {edge.x, 0, edge.z}; }

// Returns -1 when position is none of the four slots, as for the home of a piece that belongs
// below the top layer.
int SlotOf(const std::array<Vec, 4>& slots, Vec position) {
  for (int i = 0; i < 4; ++i) {
    if (slots[i] == position) return i;
  }
  return -1;
}

// Builds an eight-digit mixed-radix number with a's digits first. Orientation uses base 3, and
// permutation uses base 5 so the marker 4 fits. Corners {1,0,0,0} with zero edges give 1 * 3^7 =
// 2187.
ClassKey Pack(const std::array<int, 4>& a, const std::array<int, 4>& b,
              int base) {
  ClassKey key = 0;
  for (int v : a) key = key * base + static_cast<ClassKey>(v);
  for (int v : b) key = key * base + static_cast<ClassKey>(v);
  return key;
}

// Parity from the inversion count; {1,0,2,3} has one inversion and is odd.
bool EvenPermutation(const std::array<int, 4>& p) {
  int inversions = 0;
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) inversions += p[i] > p[j];
  }
  return inversions % 2 == 0;
}

}  // namespace

// Undoing the algorithm on a solved cube gives the state it solves. Renaming the colours removes
// the centre changes caused by rotations or slices in its text.
Cube CaseOf(const Algorithm& algorithm) {
  Cube cube;
  cube.Apply(Inverse(algorithm));
  return cube.WithStandardCenters();
}

bool FirstTwoLayersSolved(const Cube& cube) {
  for (Vec n : kFaceNormals) {
    for (int a = -1; a <= 1; ++a) {
      for (int b = -1; b <= 1; ++b) {
        Vec p = n;
        if (n.x != 0) p = {n.x, a, b};
        if (n.y != 0) p = {a, n.y, b};
        if (n.z != 0) p = {a, b, n.z};
        // Skips every top-layer sticker: the U face and the top row of each side. All others must
        // match their face's centre.
        if (p.y == 1) continue;
        if (cube.At(p, n) != cube.CenterColor(n)) return false;
      }
    }
  }
  return true;
}

Orientation OrientationOf(const Cube& cube) {
  const Color top = cube.CenterColor(kUp);
  Orientation o;
  for (int i = 0; i < 4; ++i) {
    std::array<Vec, 3> normals = CornerNormals(kTopCorners[i]);
    o.corners[i] = 0;
    for (int k = 0; k < 3; ++k) {
      // k is the place of the top colour in clockwise order, so 0 means it faces up. A corner
      // without the top colour reads as 0.
      if (cube.At(kTopCorners[i], normals[k]) == top) o.corners[i] = k;
    }
    o.edges[i] = cube.At(kTopEdges[i], kUp) == top ? 0 : 1;
  }
  return o;
}

Permutation PermutationOf(const Cube& cube) {
  // Renaming first makes HomeNormal of a sticker's colour point to where that colour's face is on
  // this cube.
  Cube standard = cube.WithStandardCenters();
  Permutation p;
  for (int i = 0; i < 4; ++i) {
    Vec home{0, 0, 0};
    for (Vec n : CornerNormals(kTopCorners[i])) {
      // A piece's home is the sum of its colours' home normals: yellow, orange and green give
      // (0,1,0) + (1,0,0) + (0,0,1) = (1,1,1).
      home = home + HomeNormal(standard.At(kTopCorners[i], n));
    }
    // p.corners[i] is the slot where the piece now in slot i belongs, or -1 if it belongs below.
    p.corners[i] = SlotOf(kTopCorners, home);
    home = HomeNormal(standard.At(kTopEdges[i], kUp)) +
           HomeNormal(standard.At(kTopEdges[i], EdgeSide(kTopEdges[i])));
    p.edges[i] = SlotOf(kTopEdges, home);
  }
  return p;
}

// Shifting every slot by turn models a top-layer turn. The class is the smallest of the four
// packed keys, and the all-ones start value lies above any key.
ClassKey OrientationClass(const Orientation& o) {
  ClassKey best = ~ClassKey{0};
  for (int turn = 0; turn < 4; ++turn) {
    Orientation t;
    for (int i = 0; i < 4; ++i) {
      t.corners[(i + turn) % 4] = o.corners[i];
      t.edges[(i + turn) % 4] = o.edges[i];
    }
    best = std::min(best, Pack(t.corners, t.edges, 3));
  }
  return best;
}

// before shifts which slot is read and after shifts each target, covering top-layer turns before
// and after the case, 16 combinations in all. A -1 target becomes 4.
ClassKey PermutationClass(const Permutation& p) {
  ClassKey best = ~ClassKey{0};
  for (int before = 0; before < 4; ++before) {
    for (int after = 0; after < 4; ++after) {
      Permutation t;
      for (int i = 0; i < 4; ++i) {
        int from = (i + before) % 4;
        t.corners[i] = p.corners[from] < 0 ? 4 : (p.corners[from] + after) % 4;
        t.edges[i] = p.edges[from] < 0 ? 4 : (p.edges[from] + after) % 4;
      }
      best = std::min(best, Pack(t.corners, t.edges, 5));
    }
  }
  return best;
}

std::set<ClassKey> AllOrientationClasses() {
  std::set<ClassKey> classes;
  // 81 = 3^4 corner twists and 16 = 2^4 edge flips, each index read digit by digit in base 3 or
  // base 2.
  for (int c = 0; c < 81; ++c) {
    for (int e = 0; e < 16; ++e) {
      Orientation o;
      for (int i = 0, cc = c, ee = e; i < 4; ++i, cc /= 3, ee /= 2) {
        o.corners[i] = cc % 3;
        o.edges[i] = ee % 2;
      }
      int twist = std::accumulate(o.corners.begin(), o.corners.end(), 0);
      int flip = std::accumulate(o.edges.begin(), o.edges.end(), 0);
      // Keeps only states whose twists sum to a multiple of 3 and whose flips sum to an even
      // number.
      if (twist % 3 == 0 && flip % 2 == 0) classes.insert(OrientationClass(o));
    }
  }
  return classes;
}

std::set<ClassKey> AllPermutationClasses() {
  std::set<ClassKey> classes;
  Permutation p;
  std::iota(p.corners.begin(), p.corners.end(), 0);
  do {
    std::iota(p.edges.begin(), p.edges.end(), 0);
    do {
      // Keeps the pairs, out of 24 x 24, whose corner and edge permutations have equal parity.
      if (EvenPermutation(p.corners) == EvenPermutation(p.edges)) {
        classes.insert(PermutationClass(p));
      }
    } while (std::next_permutation(p.edges.begin(), p.edges.end()));
  } while (std::next_permutation(p.corners.begin(), p.corners.end()));
  return classes;
}

ClassKey SolvedOrientationClass() { return OrientationClass(Orientation{}); }

// The key is read from a solved Cube, so it goes through the same PermutationOf mapping as real
// cases.
ClassKey SolvedPermutationClass() {
  return PermutationClass(PermutationOf(Cube()));
}

std::vector<PieceMove> PieceMovesOf(const Cube& cube) {
  const Permutation p = PermutationOf(cube);
  auto target = [](int home, int turn) { return (home + turn) % 4; };
  // fewest starts at 9, above the eight pieces that can be misplaced, so turn 0 always sets it. A
  // later turn wins only with strictly fewer misplaced pieces.
  int best_turn = 0, fewest = 9;
  for (int turn = 0; turn < 4; ++turn) {
    int moved = 0;
    for (int i = 0; i < 4; ++i) {
      moved += p.corners[i] >= 0 && target(p.corners[i], turn) != i;
      moved += p.edges[i] >= 0 && target(p.edges[i], turn) != i;
    }
    if (moved < fewest) {
      fewest = moved;
      best_turn = turn;
    }
  }
  std::vector<PieceMove> moves;
  for (int i = 0; i < 4; ++i) {
    // A piece that belongs below (-1) gets no arrow. Every other misplaced piece points from its
    // slot to its target after the chosen turn.
    const int to = target(p.corners[i], best_turn);
    if (p.corners[i] >= 0 && to != i) {
      moves.push_back({kTopCorners[i], kTopCorners[to]});
    }
  }
  for (int i = 0; i < 4; ++i) {
    const int to = target(p.edges[i], best_turn);
    if (p.edges[i] >= 0 && to != i) {
      moves.push_back({kTopEdges[i], kTopEdges[to]});
    }
  }
  return moves;
}

}  // namespace velquist::cube
