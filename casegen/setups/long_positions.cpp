#include "long_positions.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "cube/move_symmetry.h"
#include "pattern_tables.h"

namespace velquist::setupgen {
namespace {

// The pieces as the distance tables see them: the corners, and the two
// sets of seven edges in the position seen from each of the four sides (the
// cube turned about U).
struct Coordinates {
  uint32_t corner_places, corner_twist;
  std::array<uint32_t, 8> edges;  // view * 2 + set
};

// A last-layer position with the whole cube turned a quarter about U: each
// group of four places (U, D and middle layer) moves on by one, as in a U
// turn; twists and flips keep their meaning.
cube::CubieCube TurnedOnce(const cube::CubieCube& c) {
  const auto next = [](int place) { return place / 4 * 4 + (place + 1) % 4; };
  cube::CubieCube r;
  for (int i = 0; i < 8; ++i) {
    r.cp[next(i)] = static_cast<uint8_t>(next(c.cp[i]));
    r.co[next(i)] = c.co[i];
  }
  for (int i = 0; i < 12; ++i) {
    r.ep[next(i)] = static_cast<uint8_t>(next(c.ep[i]));
    r.eo[next(i)] = c.eo[i];
  }
  return r;
}

// For each view v, how many times `TurnedOnce` turns a position into the
// one `TransformMove(., v)` solves.
std::array<int, 4> TurnsOfViews() {
  const std::vector<int> sune = {3, 0, 5, 0, 3, 1, 5};  // R U R' U R U2 R'
  std::array<int, 4> turns{};
  for (int view = 0; view < 4; ++view) {
    const cube::CubieCube wanted =
        cube::Apply({}, cube::TransformMoves(sune, view));
    cube::CubieCube c = cube::Apply({}, sune);
    turns[view] = -1;
    for (int k = 0; k < 4 && turns[view] < 0; ++k, c = TurnedOnce(c))
      if (c == wanted) turns[view] = k;
    if (turns[view] < 0) std::abort();
  }
  return turns;
}

// Iterative deepening from one position back to solved, at one bound only,
// bounded below by the exact distances of the eight corners and of two sets
// of seven edges, the edges looked up from four sides.
class PositionSearch {
 public:
  PositionSearch(int length, int wanted)
      : edge_sets_{SevenEdgeDatabase(edge_moves_, {0, 1, 2, 3, 4, 5, 6}),
                   SevenEdgeDatabase(edge_moves_, {0, 1, 2, 3, 7, 8, 9})},
        length_(length),
        wanted_(wanted) {
    for (int view = 0; view < 4; ++view)
      for (int m = 0; m < kMoves; ++m)
        seen_as_[view][m] = cube::TransformMove(m, view);
  }
  std::vector<std::vector<int>> Run(const cube::CubieCube& position) {
    found_.clear();
    path_.clear();
    position_ = position;
    Coordinates start = {
        corners_.PlacesOf(position), corners_.TwistOf(position), {}};
    const std::array<int, 4> turns = TurnsOfViews();
    for (int view = 0; view < 4; ++view) {
      cube::CubieCube seen = position;
      for (int k = 0; k < turns[view]; ++k) seen = TurnedOnce(seen);
      for (int set = 0; set < 2; ++set)
        start.edges[view * 2 + set] = edge_sets_[set].Of(seen);
    }
    Search(start, 0, -1);
    return found_;
  }
  uint64_t nodes() const { return nodes_; }

 private:
  // The coordinates after move `m`, or false when they show the position
  // further than `remaining` moves from solved.
  bool Next(const Coordinates& c, int m, int remaining,
            Coordinates& next) const {
    next.corner_places = corners_.MovePlaces(c.corner_places, m);
    next.corner_twist = corners_.MoveTwist(c.corner_twist, m);
    if (corners_.Distance(next.corner_places, next.corner_twist) > remaining)
      return false;
    for (int k = 0; k < 8; ++k) {
      const SevenEdgeDatabase& set = edge_sets_[k % 2];
      next.edges[k] = set.Move(c.edges[k], seen_as_[k / 2][m]);
      if (set.Distance(next.edges[k]) > remaining) return false;
    }
    return true;
  }
  void Search(const Coordinates& c, int depth, int last) {
    ++nodes_;
    if (depth == length_) {
      // The two edges neither set follows may still be flipped in place.
      if (cube::Apply(position_, path_) == cube::CubieCube{})
        found_.push_back(path_);
      return;
    }
    for (int m = 0; m < kMoves && static_cast<int>(found_.size()) < wanted_;
         ++m) {
      const int face = m / 3;
      if (face == last || (last >= 0 && face % 3 == last % 3 && face < last))
        continue;
      Coordinates next;
      if (!Next(c, m, length_ - depth - 1, next)) continue;
      path_.push_back(m);
      Search(next, depth + 1, face);
      path_.pop_back();
    }
  }

  const CornerDatabase corners_;
  const SevenEdgeMoves edge_moves_;
  const std::array<SevenEdgeDatabase, 2> edge_sets_;
  int seen_as_[4][kMoves];
  int length_, wanted_;
  uint64_t nodes_ = 0;
  cube::CubieCube position_;
  std::vector<int> path_;
  std::vector<std::vector<int>> found_;
};

}  // namespace

std::vector<cube::CubieCube> EveryPosition() {
  std::vector<cube::CubieCube> all(cube::kLastLayerIndices);
  std::array<uint8_t, 4> cp = {0, 1, 2, 3};
  do {
    std::array<uint8_t, 4> ep = {0, 1, 2, 3};
    do {
      for (int t = 0; t < 81; ++t) {
        for (int f = 0; f < 16; ++f) {
          cube::CubieCube c;
          std::copy(cp.begin(), cp.end(), c.cp.begin());
          std::copy(ep.begin(), ep.end(), c.ep.begin());
          for (int i = 0, v = t, w = f; i < 4; ++i, v /= 3, w /= 2) {
            c.co[i] = static_cast<uint8_t>(v % 3);
            c.eo[i] = static_cast<uint8_t>(w % 2);
          }
          const int index = cube::LastLayerIndex(c);
          if (index >= 0) all[index] = c;
        }
      }
    } while (std::next_permutation(ep.begin(), ep.end()));
  } while (std::next_permutation(cp.begin(), cp.end()));
  return all;
}

uint64_t SolveUnreached(ShortestSearch& search, int length, int per_position) {
  const std::vector<cube::CubieCube> all = EveryPosition();
  PositionSearch solver(length, per_position);
  const auto start = std::chrono::steady_clock::now();
  for (int index = 0; index < cube::kLastLayerIndices; ++index) {
    // Solving one position of a class offers setups to all of it.
    if (search.found()[index].length != 0xFF) continue;
    const cube::CubieCube& c = all[index];
    if (cube::LastLayerIndex(c) != index) continue;
    bool odd = false;  // corners and edges must swap together
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j)
        odd ^= (c.cp[i] > c.cp[j]) != (c.ep[i] > c.ep[j]);
    if (odd) continue;
    for (const std::vector<int>& solution : solver.Run(c)) {
      search.Offer(cube::InverseMoves(solution));
      search.Offer(solution);
    }
    const std::chrono::duration<double> spent =
        std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "position %d: %llu nodes, %.1f s so far\n", index,
                 static_cast<unsigned long long>(solver.nodes()),
                 spent.count());
  }
  return solver.nodes();
}

}  // namespace velquist::setupgen
