// Small coordinates over a few tracked pieces and the distance tables built
// on them, for the search that makes the table of shortest last-layer
// setups. Only "how far are the first two layers from solved" is measured:
// every table is a lower bound on the moves that bring its pieces home.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cube/cubie.h"

namespace velquist::setupgen {

inline constexpr int kMoves = 18;

// For each face move, where a piece in place j goes and what it gains.
struct PlaceMoves {
  int to[kMoves][12];
  int gain[kMoves][12];
};
PlaceMoves PlaceMovesOf(bool corners);

// Where a set of corners (or edges) sits and how it is twisted (flipped),
// packed densely. Index 0 need not be solved: see `solved`.
class PieceCoordinate {
 public:
  // `corners`: the pieces are corners (8 places, 3 twists), else edges.
  PieceCoordinate(bool corners, std::vector<int> pieces);

  int size() const { return size_; }
  // The coordinate of a whole cube.
  uint32_t Of(const cube::CubieCube& c) const;
  int solved() const { return solved_; }
  // The coordinate after face move `move` (0..17, as in cubie.h).
  uint32_t Move(uint32_t index, int move) const {
    return moves_[static_cast<size_t>(index) * kMoves + move];
  }

 private:
  int Encode(const std::vector<int>& places,
             const std::vector<int>& twists) const;
  void Decode(int index, std::vector<int>& places,
              std::vector<int>& twists) const;

  bool corners_;
  int places_;
  int twists_;
  std::vector<int> pieces_;
  std::vector<int> rank_of_raw_;  // base-`places_` tuple -> rank or -1
  std::vector<int> raw_of_rank_;
  int size_ = 0;
  int solved_ = 0;
  std::vector<uint32_t> moves_;
};

// Fewest moves that bring both coordinates to solved at once, for every
// pair (a * b.size() + b); 0xFF for pairs no cube has.
std::vector<uint8_t> PairDistances(const PieceCoordinate& a,
                                   const PieceCoordinate& b);

}  // namespace velquist::setupgen
