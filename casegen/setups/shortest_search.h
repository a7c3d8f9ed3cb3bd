// Every move sequence up to a length bound that takes a solved cube to a
// position with the first two layers solved, found in one depth-first
// search from the solved cube, pruned by how far the first two layers are
// from solved. Keeps, per last-layer position, its shortest length and a
// random few of its shortest sequences.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "piece_tables.h"

namespace velquist::setupgen {

struct Found {
  uint8_t length = 0xFF;  // 0xFF: not reached
  uint64_t count = 0;     // shortest sequences offered so far
  std::vector<std::vector<int>> kept;
};

class ShortestSearch {
 public:
  // Keeps up to `keep` sequences per position, `keep_pll` for positions
  // with the last layer oriented.
  ShortestSearch(int keep, int keep_pll, uint64_t seed);

  // All sequences of up to `bound` moves; returns the nodes visited.
  uint64_t Run(int bound);

  // Offers a sequence for the position it makes, and its images under the
  // turns about U and the mirror.
  void Offer(const std::vector<int>& moves);

  const std::vector<Found>& found() const { return found_; }

  // A lower bound on the moves that solve the first two layers of `c`.
  int FirstTwoLayersBound(const cube::CubieCube& c) const;

 private:
  struct Copy {
    uint32_t corners, pair, cross_a, cross_b;
  };
  void Search(int depth, int last, int before_last, const Copy* copies);
  // Moves every copy by `move` into `next`; false as soon as one shows the
  // first two layers further than `remaining` moves from solved.
  bool Advance(const Copy* copies, int move, int remaining, Copy* next) const;
  bool FirstTwoLayersSolved(const Copy* copies) const;
  void Keep(int index, const std::vector<int>& moves);

  PieceCoordinate corners_{true, {4, 5, 6, 7}};
  PieceCoordinate pair_{false, {8, 9}};
  PieceCoordinate cross_a_{false, {4, 5, 6}};
  PieceCoordinate cross_b_{false, {7, 8, 9}};
  std::vector<uint8_t> corners_pair_;
  std::vector<uint8_t> cross_;
  int turned_[4][kMoves];
  int bound_ = 0;
  uint64_t nodes_ = 0;
  std::vector<int> path_;
  int keep_, keep_pll_;
  std::mt19937_64 random_;
  std::vector<Found> found_;
};

}  // namespace velquist::setupgen
