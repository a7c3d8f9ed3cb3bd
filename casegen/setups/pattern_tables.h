// Exact distances to solved of large piece groups, for the search from one
// position back to solved: all eight corners (8! * 3^7 = 88,179,840
// entries) and seven edges (12!/5! * 2^7 = 510,935,040 entries, one table
// per chosen set of seven). A byte per entry; the generator alone uses
// them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cube/cubie.h"
#include "piece_tables.h"

namespace velquist::setupgen {

// All eight corners: where they are (8! arrangements) and how the places
// 0..6 are twisted (the eighth follows).
class CornerDatabase {
 public:
  static constexpr uint32_t kPlaces = 40320;
  static constexpr uint32_t kTwists = 2187;

  CornerDatabase();
  uint32_t PlacesOf(const cube::CubieCube& c) const;
  uint32_t TwistOf(const cube::CubieCube& c) const;
  uint16_t MovePlaces(uint32_t p, int m) const {
    return places_[p * kMoves + m];
  }
  uint16_t MoveTwist(uint32_t t, int m) const { return twist_[t * kMoves + m]; }
  int Distance(uint32_t p, uint32_t t) const {
    return distance_[static_cast<size_t>(p) * kTwists + t];
  }

 private:
  std::vector<uint16_t> places_, twist_;
  std::vector<uint8_t> distance_;
};

// Where seven chosen edges are (12!/5! ordered placements) and which of
// them are flipped (a bit each). The moves of the placements do not depend
// on which edges are chosen, so several sets share them.
class SevenEdgeMoves {
 public:
  static constexpr uint32_t kPlacements = 3991680;  // 12!/5!

  SevenEdgeMoves();
  uint32_t Move(uint32_t placement, int m) const {
    return moves_[static_cast<size_t>(placement) * kMoves + m];
  }
  // The edges whose flip the move changes, a bit per chosen edge.
  uint8_t Flips(uint32_t placement, int m) const {
    return flips_[static_cast<size_t>(placement) * kMoves + m];
  }
  static uint32_t Rank(const std::array<int, 7>& places);

 private:
  std::vector<uint32_t> moves_;
  std::vector<uint8_t> flips_;
};

class SevenEdgeDatabase {
 public:
  SevenEdgeDatabase(const SevenEdgeMoves& moves, std::array<int, 7> edges);
  // The placement * 128 + flips of the chosen edges in `c`.
  uint32_t Of(const cube::CubieCube& c) const;
  uint32_t Move(uint32_t index, int m) const {
    const uint32_t p = index >> 7;
    return moves_.Move(p, m) << 7 | ((index & 127) ^ moves_.Flips(p, m));
  }
  int Distance(uint32_t index) const { return distance_[index]; }

 private:
  const SevenEdgeMoves& moves_;
  std::array<int, 7> edges_;
  std::vector<uint8_t> distance_;
};

}  // namespace velquist::setupgen
