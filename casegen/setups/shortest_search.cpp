#include "shortest_search.h"

#include <algorithm>

#include "cube/move_symmetry.h"

namespace velquist::setupgen {
namespace {

// One first move of each kind the turns about U and the mirror tell
// apart: U, U2, R, R2, D, D2. The others' sequences are images of these.
bool FirstMoveKept(int move) {
  return move == 0 || move == 1 || move == 3 || move == 4 || move == 9 ||
         move == 10;
}

bool Opposite(int a, int b) { return a >= 0 && b >= 0 && a % 3 == b % 3; }

bool Oriented(int index) { return index % 8 == 0 && index / 192 % 27 == 0; }

}  // namespace

ShortestSearch::ShortestSearch(int keep, int keep_pll, uint64_t seed)
    : corners_pair_(PairDistances(corners_, pair_)),
      cross_(PairDistances(cross_a_, cross_b_)),
      keep_(keep),
      keep_pll_(keep_pll),
      random_(seed),
      found_(cube::kLastLayerIndices) {
  for (int k = 0; k < 4; ++k)
    for (int m = 0; m < kMoves; ++m) turned_[k][m] = cube::TransformMove(m, k);
}

uint64_t ShortestSearch::Run(int bound) {
  bound_ = bound;
  nodes_ = 0;
  path_.clear();
  const Copy solved{static_cast<uint32_t>(corners_.solved()),
                    static_cast<uint32_t>(pair_.solved()),
                    static_cast<uint32_t>(cross_a_.solved()),
                    static_cast<uint32_t>(cross_b_.solved())};
  const Copy copies[4] = {solved, solved, solved, solved};
  Offer({});
  Search(0, -1, -1, copies);
  return nodes_;
}

// Each copy is the cube seen after k quarter turns about U; the tables
// measure the first two layers through all four, so each pair of middle
// edges beside the front is measured once in each place. Copies are moved
// one at a time, so that a pruned move costs as few look-ups as it can.
bool ShortestSearch::Advance(const Copy* copies, int move, int remaining,
                             Copy* next) const {
  const size_t pairs = static_cast<size_t>(pair_.size());
  const size_t cross = static_cast<size_t>(cross_b_.size());
  for (int k = 0; k < 4; ++k) {
    const int mk = turned_[k][move];
    const Copy& c = copies[k];
    Copy& n = next[k];
    n.cross_a = cross_a_.Move(c.cross_a, mk);
    n.cross_b = cross_b_.Move(c.cross_b, mk);
    if (cross_[n.cross_a * cross + n.cross_b] > remaining) return false;
    n.corners = corners_.Move(c.corners, mk);
    n.pair = pair_.Move(c.pair, mk);
    if (corners_pair_[n.corners * pairs + n.pair] > remaining) return false;
  }
  return true;
}

bool ShortestSearch::FirstTwoLayersSolved(const Copy* copies) const {
  const size_t pairs = static_cast<size_t>(pair_.size());
  const size_t cross = static_cast<size_t>(cross_b_.size());
  for (int k = 0; k < 4; ++k) {
    const Copy& c = copies[k];
    if (corners_pair_[c.corners * pairs + c.pair] != 0 ||
        cross_[c.cross_a * cross + c.cross_b] != 0)
      return false;
  }
  return true;
}

void ShortestSearch::Search(int depth, int last, int before_last,
                            const Copy* copies) {
  const int remaining = bound_ - depth - 1;
  for (int m = 0; m < kMoves; ++m) {
    const int face = m / 3;
    if (face == last) continue;
    if (depth == 0 && !FirstMoveKept(m)) continue;
    // Opposite faces commute: one order only, except right after the
    // first move, whose kind is fixed.
    if (Opposite(face, last) &&
        (face == before_last || (depth >= 2 && face < last)))
      continue;
    Copy next[4];
    ++nodes_;
    if (!Advance(copies, m, remaining, next)) continue;
    path_.push_back(m);
    if (FirstTwoLayersSolved(next)) Offer(path_);
    if (remaining > 0) Search(depth + 1, face, last, next);
    path_.pop_back();
  }
}

int ShortestSearch::FirstTwoLayersBound(const cube::CubieCube& c) const {
  const size_t pairs = static_cast<size_t>(pair_.size());
  const size_t cross = static_cast<size_t>(cross_b_.size());
  return std::max(corners_pair_[corners_.Of(c) * pairs + pair_.Of(c)],
                  cross_[cross_a_.Of(c) * cross + cross_b_.Of(c)]);
}

void ShortestSearch::Offer(const std::vector<int>& moves) {
  for (int t = 0; t < 8; ++t) {
    const std::vector<int> image = cube::TransformMoves(moves, t);
    const int index = cube::LastLayerIndex(cube::Apply({}, image));
    if (index >= 0) Keep(index, image);
  }
}

void ShortestSearch::Keep(int index, const std::vector<int>& moves) {
  Found& f = found_[index];
  const auto length = static_cast<uint8_t>(moves.size());
  if (length > f.length) return;
  if (length < f.length) {
    f = Found{};
    f.length = length;
  }
  if (std::find(f.kept.begin(), f.kept.end(), moves) != f.kept.end()) return;
  ++f.count;
  const size_t keep = static_cast<size_t>(Oriented(index) ? keep_pll_ : keep_);
  if (f.kept.size() < keep) {
    f.kept.push_back(moves);
  } else {
    const uint64_t slot = random_() % f.count;
    if (slot < keep) f.kept[slot] = moves;
  }
}

}  // namespace velquist::setupgen
