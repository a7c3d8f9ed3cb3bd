/*
 * Solves any cube in two phases with coordinate move tables and pruning tables, built once into a
 * function-local static. The first phase searches, by iterative deepening over all 18 face moves,
 * for a path that brings twist, flip and middle-edge places to 0. It is pruned by the larger of
 * two distance tables. Each first phase that reaches that goal hands its cube to a second phase.
 * That phase searches only the ten moves that keep the goal, over corner order, the order of the
 * eight U and D layer edges and the middle-edge order. It keeps the shortest total found until the
 * limits say stop.
 */
#include "cube/two_phase.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

namespace velquist::cube {
namespace {

constexpr int kTwists = 2187;  // 3^7
constexpr int kFlips = 2048;   // 2^11
constexpr int kSlices = 495;   // places of the 4 middle edges among 12
constexpr int kPerm8 = 40320;  // 8!
constexpr int kPerm4 = 24;     // 4!
constexpr int kPhase2Count = 10;
// U U2 U' R2 F2 D D2 D' L2 B2: the moves that keep the first phase's goal.
constexpr int kPhase2Moves[kPhase2Count] = {0, 1, 2, 4, 7, 9, 10, 11, 13, 16};
// The second phase is never searched deeper than this, whatever the remaining length allows.
constexpr int kMaxPhase2 = 18;
// Marks pruning entries not yet reached; every depth stored stays far below it.
constexpr uint8_t kUnknown = 0xFF;

// Base-3 number of the first seven corner twists, 0 when all are 0. The eighth twist is left out
// because EachTwist fixes it from the other seven.
int Twist(const CubieCube& c) {
  int r = 0;
  for (int i = 0; i < 7; ++i) r = r * 3 + c.co[i];
  return r;
}

// Base-2 number of the first eleven edge flips; the twelfth is fixed by the others, as EachFlip
// sets it.
int Flip(const CubieCube& c) {
  int r = 0;
  for (int i = 0; i < 11; ++i) r = r * 2 + c.eo[i];
  return r;
}

// Each step turns C(n, i) into C(n, i + 1) exactly, e.g. Choose(4, 2): 1 * 4 / 1 = 4, then 4 * 3 /
// 2 = 6.
int Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  int r = 1;
  for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
  return r;
}

// 0 when the middle edges FR FL BL BR are in the middle layer.
int Slice(const CubieCube& c) {
  int r = 0, seen = 0;
  // Scanning from place 11 down, the k-th middle edge found at place j adds C(11 - j, k). Middle
  // edges at places 8 to 11 give 0; at places 0 to 3 they give 8 + 36 + 120 + 330 = 494, the
  // largest of the 495 values.
  for (int j = 11; j >= 0; --j) {
    if (c.ep[j] >= 8) {
      r += Choose(11 - j, seen + 1);
      ++seen;
    }
  }
  return r;
}

// Lehmer rank: 0 for the identity.
int Rank(const uint8_t* p, int n) {
  int r = 0;
  for (int i = 0; i < n; ++i) {
    int smaller = 0;
    for (int j = i + 1; j < n; ++j) smaller += p[j] < p[i];
    // Mixed radix: for {2, 0, 1} the counts of smaller later entries are 2, 0, 0, giving (2 * 2 +
    // 0) * 1 + 0 = 4; for {2, 1, 0} they give 5, the largest for n = 3.
    r = r * (n - i) + smaller;
  }
  return r;
}

int CornerPerm(const CubieCube& c) { return Rank(c.cp.data(), 8); }
int EdgePerm8(const CubieCube& c) { return Rank(c.ep.data(), 8); }
// Ranks only places 8 to 11, so it describes the middle edges only while they stay in the middle
// layer, as they do in the second phase.
int SlicePerm(const CubieCube& c) { return Rank(c.ep.data() + 8, 4); }

// With faces numbered U R F D L B, face % 3 matches only for a face and its opposite, so after D
// (3) a U (0) is skipped, leaving only the order U then D; -1 means no move yet.
bool SkipAfter(int face, int last_face) {
  // The same face twice is one move; of two opposite faces, which commute,
  // only one order is tried.
  return face == last_face ||
         (last_face >= 0 && face % 3 == last_face % 3 && face < last_face);
}

using MoveTable = std::vector<uint16_t>;

// Entry coord * columns + move: where each move takes a coordinate, read off
// one representative cube per coordinate value.
using CubieFn = std::function<void(const CubieCube&)>;
using Enumerator = std::function<void(const CubieFn&)>;
using Coordinate = int (*)(const CubieCube&);

// Column k is face move k when `moves` is null, else moves[k]; every coordinate is below 40320, so
// it fits in 16 bits.
MoveTable BuildMoves(int size, int columns, const int* moves,
                     const Enumerator& each, Coordinate coord) {
  MoveTable t(static_cast<size_t>(size) * columns);
  each([&](const CubieCube& c) {
    const int from = coord(c);
    for (int k = 0; k < columns; ++k) {
      const int m = moves == nullptr ? k : moves[k];
      t[from * columns + k] =
          static_cast<uint16_t>(coord(Multiply(c, FaceMove(m))));
    }
  });
  return t;
}

// Fewest moves to bring the pair (a, b) to (0, 0), by breadth-first search.
std::vector<uint8_t> BuildPruning(const MoveTable& a, int size_a,
                                  const MoveTable& b, int size_b, int columns) {
  // Entry a * size_b + b holds the distance of the pair (a, b) to (0, 0).
  std::vector<uint8_t> d(static_cast<size_t>(size_a) * size_b, kUnknown);
  d[0] = 0;
  size_t filled = 1;
  // Each pass expands only the entries at `depth`, so every entry is first set to its least
  // distance; the loop ends once no entry is unknown.
  for (uint8_t depth = 0; filled < d.size(); ++depth) {
    for (int ia = 0; ia < size_a; ++ia) {
      for (int ib = 0; ib < size_b; ++ib) {
        if (d[ia * size_b + ib] != depth) continue;
        for (int k = 0; k < columns; ++k) {
          const size_t next =
              static_cast<size_t>(a[ia * columns + k]) * size_b +
              b[ib * columns + k];
          if (d[next] == kUnknown) {
            d[next] = static_cast<uint8_t>(depth + 1);
            ++filled;
          }
        }
      }
    }
  }
  return d;
}

void EachTwist(const CubieFn& f) {
  for (int t = 0; t < kTwists; ++t) {
    CubieCube c;
    int sum = 0;
    // Digits are written from co[6] back to co[0], so co[0] is the most significant, as in Twist,
    // and Twist of this cube gives back t.
    for (int i = 6, v = t; i >= 0; --i, v /= 3) {
      c.co[i] = static_cast<uint8_t>(v % 3);
      sum += v % 3;
    }
    // Brings the sum of twists to a multiple of 3: first seven summing to 4 give (3 - 1) % 3 = 2.
    c.co[7] = static_cast<uint8_t>((3 - sum % 3) % 3);
    f(c);
  }
}

void EachFlip(const CubieFn& f) {
  for (int t = 0; t < kFlips; ++t) {
    CubieCube c;
    int sum = 0;
    for (int i = 10, v = t; i >= 0; --i, v /= 2) {
      c.eo[i] = static_cast<uint8_t>(v % 2);
      sum += v % 2;
    }
    c.eo[11] = static_cast<uint8_t>(sum % 2);
    f(c);
  }
}

void EachSlice(const CubieFn& f) {
  // Each 12-bit mask with four bits set is one choice of middle-edge places, 495 in all; the
  // middle edges get 8 to 11 in order, the others 0 to 7.
  for (int mask = 0; mask < 4096; ++mask) {
    if (__builtin_popcount(mask) != 4) continue;
    CubieCube c;
    uint8_t middle = 8, other = 0;
    for (int j = 0; j < 12; ++j) c.ep[j] = (mask >> j & 1) ? middle++ : other++;
    f(c);
  }
}

void EachCornerPerm(const CubieFn& f) {
  CubieCube c;
  do f(c);
  while (std::next_permutation(c.cp.begin(), c.cp.end()));
}

void EachEdgePerm8(const CubieFn& f) {
  CubieCube c;
  do f(c);
  while (std::next_permutation(c.ep.begin(), c.ep.begin() + 8));
}

void EachSlicePerm(const CubieFn& f) {
  CubieCube c;
  do f(c);
  while (std::next_permutation(c.ep.begin() + 8, c.ep.end()));
}

struct Tables {
  MoveTable twist, flip, slice, corner, edge8, slice_perm;
  std::vector<uint8_t> twist_slice, flip_slice, corner_slice, edge_slice;

  // Members are built in declaration order, so the move tables above exist before the pruning
  // tables below read them.
  Tables()
      : twist(BuildMoves(kTwists, kFaceMoves, nullptr, EachTwist, Twist)),
        flip(BuildMoves(kFlips, kFaceMoves, nullptr, EachFlip, Flip)),
        slice(BuildMoves(kSlices, kFaceMoves, nullptr, EachSlice, Slice)),
        corner(BuildMoves(kPerm8, kPhase2Count, kPhase2Moves, EachCornerPerm,
                          CornerPerm)),
        edge8(BuildMoves(kPerm8, kPhase2Count, kPhase2Moves, EachEdgePerm8,
                         EdgePerm8)),
        slice_perm(BuildMoves(kPerm4, kPhase2Count, kPhase2Moves, EachSlicePerm,
                              SlicePerm)),
        twist_slice(BuildPruning(twist, kTwists, slice, kSlices, kFaceMoves)),
        flip_slice(BuildPruning(flip, kFlips, slice, kSlices, kFaceMoves)),
        corner_slice(
            BuildPruning(corner, kPerm8, slice_perm, kPerm4, kPhase2Count)),
        edge_slice(
            BuildPruning(edge8, kPerm8, slice_perm, kPerm4, kPhase2Count)) {}

  size_t Bytes() const {
    size_t n = 0;
    for (const MoveTable* t :
         {&twist, &flip, &slice, &corner, &edge8, &slice_perm})
      n += t->size() * sizeof(uint16_t);
    for (const auto* t :
         {&twist_slice, &flip_slice, &corner_slice, &edge_slice})
      n += t->size();
    return n;
  }

  // Each table alone is a lower bound on the moves still needed, so their maximum is one too.
  int Phase1Bound(int tw, int fl, int sl) const {
    return std::max(twist_slice[tw * kSlices + sl],
                    flip_slice[fl * kSlices + sl]);
  }
  int Phase2Bound(int co, int ed, int sp) const {
    return std::max(corner_slice[co * kPerm4 + sp],
                    edge_slice[ed * kPerm4 + sp]);
  }
};

std::atomic<bool> tables_ready{false};

const Tables& TheTables() {
  static const Tables tables;
  tables_ready = true;
  return tables;
}

class Search {
 public:
  Search(const Tables& t, const CubieCube& start, const SolveLimits& limits)
      : t_(t), start_(start), limits_(limits) {}

  // Solutions longer than `cap` are not looked for: a deep second phase
  // costs far more than trying more first phases.
  std::vector<int> Run(int cap) {
    // The second phase allows at most best_length_ - 1 moves in total, so starting at cap + 1
    // admits solutions of up to cap moves.
    best_length_ = cap + 1;
    const int tw = Twist(start_), fl = Flip(start_), sl = Slice(start_);
    // The bound is re-read after each depth, so a solution found at one first-phase depth shortens
    // the range of deeper ones still tried.
    for (int d1 = t_.Phase1Bound(tw, fl, sl); d1 < best_length_; ++d1) {
      if (Phase1(tw, fl, sl, d1, -1)) break;
    }
    return best_;
  }

 private:
  // True when the search should stop altogether.
  bool Done() const {
    // Stops on a solution short enough, or on one within max_length once the node budget is spent.
    return !best_.empty() && (best_length_ <= limits_.target_length ||
                              (nodes_ > limits_.node_budget &&
                               best_length_ <= limits_.max_length));
  }

  bool Phase1(int tw, int fl, int sl, int togo, int last_face) {
    ++nodes_;
    if (togo == 0) {
      // A phase ending in a move of the second phase was already tried one
      // move shorter.
      if (tw == 0 && fl == 0 && sl == 0 &&
          (path_.empty() || !InPhase2(path_.back())))
        return StartPhase2(last_face);
      return false;
    }
    for (int m = 0; m < kFaceMoves; ++m) {
      const int face = m / 3;
      if (SkipAfter(face, last_face)) continue;
      const int ntw = t_.twist[tw * kFaceMoves + m];
      const int nfl = t_.flip[fl * kFaceMoves + m];
      const int nsl = t_.slice[sl * kFaceMoves + m];
      const int bound = t_.Phase1Bound(ntw, nfl, nsl);
      if (bound > togo - 1) continue;
      // Leaving the goal and coming back takes more than four moves; the
      // second phase does better from here.
      if (bound == 0 && togo - 1 > 0 && togo - 1 < 5) continue;
      path_.push_back(m);
      const bool done = Phase1(ntw, nfl, nsl, togo - 1, face);
      path_.pop_back();
      if (done) return true;
    }
    return false;
  }

  static bool InPhase2(int move) {
    return std::find(std::begin(kPhase2Moves), std::end(kPhase2Moves), move) !=
           std::end(kPhase2Moves);
  }

  bool StartPhase2(int last_face) {
    // The second phase's coordinates are read from the cube itself, since their move tables hold
    // only second-phase moves.
    const CubieCube c = Apply(start_, path_);
    const int co = CornerPerm(c), ed = EdgePerm8(c), sp = SlicePerm(c);
    const int d1 = static_cast<int>(path_.size());
    // The total must beat the best so far: with best 20 and a first phase of 12, the second may
    // use at most 7.
    const int limit = std::min(best_length_ - 1 - d1, kMaxPhase2);
    for (int d2 = t_.Phase2Bound(co, ed, sp); d2 <= limit; ++d2) {
      // A successful Phase2 leaves its moves on path_, so path_ is the whole solution; trimming it
      // back to d1 lets the first phase go on.
      if (Phase2(co, ed, sp, d2, last_face)) {
        best_ = path_;
        best_length_ = static_cast<int>(best_.size());
        path_.resize(d1);
        break;
      }
    }
    // Returning Done() unwinds the whole first phase only when the limits are met; otherwise
    // longer first phases are still tried.
    return Done();
  }

  bool Phase2(int co, int ed, int sp, int togo, int last_face) {
    ++nodes_;
    // All three at 0, with twist, flip and middle-edge places already 0, is the solved cube.
    if (togo == 0) return co == 0 && ed == 0 && sp == 0;
    for (int k = 0; k < kPhase2Count; ++k) {
      const int m = kPhase2Moves[k];
      const int face = m / 3;
      // The first second-phase move is checked against the last first-phase face too.
      if (SkipAfter(face, last_face)) continue;
      const int nco = t_.corner[co * kPhase2Count + k];
      const int ned = t_.edge8[ed * kPhase2Count + k];
      const int nsp = t_.slice_perm[sp * kPhase2Count + k];
      if (t_.Phase2Bound(nco, ned, nsp) > togo - 1) continue;
      path_.push_back(m);
      if (Phase2(nco, ned, nsp, togo - 1, face)) return true;
      // Popped only on failure, so a found solution stays on path_.
      path_.pop_back();
    }
    return false;
  }

  const Tables& t_;
  const CubieCube start_;
  const SolveLimits limits_;
  std::vector<int> path_;
  std::vector<int> best_;
  int best_length_ = 0;
  int64_t nodes_ = 0;
};

}  // namespace

std::vector<int> SolveTwoPhase(const CubieCube& cube,
                               const SolveLimits& limits) {
  // Every state has a solution of 20 moves; the wider caps only keep a
  // cap set too low by the caller from failing.
  for (int cap = limits.max_length;; cap += 2) {
    // Each cap gets a new search over the same shared tables.
    std::vector<int> moves = Search(TheTables(), cube, limits).Run(cap);
    // An empty result is final only for the solved cube; otherwise the cap grows by 2 and the
    // search runs again.
    if (!moves.empty() || cube == CubieCube{}) return moves;
  }
}

void PrepareTwoPhaseTables() { TheTables(); }

bool TwoPhaseTablesReady() { return tables_ready; }

// Builds the tables first if no call has built them yet.
size_t TwoPhaseTableBytes() { return TheTables().Bytes(); }

}  // namespace velquist::cube
