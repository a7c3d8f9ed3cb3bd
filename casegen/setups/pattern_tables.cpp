/*
 * Builds exact distance tables for all eight corners and for sets of seven edges. RankPlaces and
 * UnrankPlaces map ordered placements to dense numbers and back. Move tables come from applying
 * each face move to a rebuilt cube or placement, and FillByLayers then spreads distances
 * breadth-first from the solved entry. CornerDatabase indexes placement * kTwists + twist;
 * SevenEdgeDatabase indexes placement << 7 | flips and borrows its placement moves from a
 * SevenEdgeMoves that must outlive it.
 */
#include "pattern_tables.h"

#include <bit>
#include <cstdio>

namespace velquist::setupgen {
namespace {

// Ordered placements of k pieces among n places, ranked densely.
uint32_t RankPlaces(const int* places, int k, int n) {
  uint32_t r = 0, used = 0;
  for (int i = 0; i < k; ++i) {
    const uint32_t below = (1u << places[i]) - 1;
    // Each digit counts the free places below this piece's place, in radix n, n-1, ...; e.g. k=2,
    // n=3, places {2,0} give digits 2 then 0, so rank 2*2+0 = 4 of 6.
    r = r * (n - i) + static_cast<uint32_t>(std::popcount(below & ~used));
    used |= 1u << places[i];
  }
  return r;
}

void UnrankPlaces(uint32_t r, int k, int n, int* places) {
  int digit[12];
  // Digits come off from the last piece (radix n-k+1) back to the first; the digit array limits k
  // to 12.
  for (int i = k - 1; i >= 0; --i) {
    digit[i] = static_cast<int>(r % (n - i));
    r /= n - i;
  }
  uint32_t used = 0;
  for (int i = 0; i < k; ++i) {
    int place = 0;
    for (int free = -1;; ++place) {
      // Piece i takes the digit[i]-th place still free, counting from 0.
      if ((used >> place & 1) == 0 && ++free == digit[i]) break;
    }
    places[i] = place;
    used |= 1u << place;
  }
}

cube::CubieCube CornersAt(uint32_t p, uint32_t t) {
  cube::CubieCube c;
  int cp[8];
  UnrankPlaces(p, 8, 8, cp);
  int sum = 0;
  // Digits come out co[6] first, so co[0] is the most significant, as in TwistOf.
  for (int i = 6; i >= 0; --i, t /= 3) {
    c.co[i] = static_cast<uint8_t>(t % 3);
    sum += c.co[i];
  }
  // The eighth twist makes the sum a multiple of 3: co[0..6] summing to 4 gives co[7] = 2.
  c.co[7] = static_cast<uint8_t>((3 - sum % 3) % 3);
  for (int i = 0; i < 8; ++i) c.cp[i] = static_cast<uint8_t>(cp[i]);
  return c;
}

// Breadth-first fill over `blocks` blocks of `width` entries each; a move
// takes a block to one other block, and `next(block, m, entry)` gives the
// target cell.
template <typename Next>
void FillByLayers(std::vector<uint8_t>& d, size_t blocks, size_t width,
                  Next next) {
  // Every entry but the start must be 0xFF on entry, since 0xFF marks a cell not yet reached; each
  // pass scans the whole table for the current depth, and a pass that adds nothing ends the fill.
  size_t filled = 1;
  for (uint8_t depth = 0;; ++depth) {
    size_t added = 0;
    for (size_t b = 0; b < blocks; ++b) {
      const uint8_t* block = &d[b * width];
      for (size_t e = 0; e < width; ++e) {
        if (block[e] != depth) continue;
        for (int m = 0; m < kMoves; ++m) {
          uint8_t& slot = d[next(b, m, e)];
          if (slot != 0xFF) continue;
          slot = static_cast<uint8_t>(depth + 1);
          ++added;
        }
      }
    }
    if (added == 0) break;
    filled += added;
    std::fprintf(stderr, "  depth %d: %zu of %zu\n", depth + 1, filled,
                 d.size());
  }
}

}  // namespace

CornerDatabase::CornerDatabase()
    : places_(kPlaces * kMoves),
      twist_(kTwists * kMoves),
      distance_(static_cast<size_t>(kPlaces) * kTwists, 0xFF) {
  // Placement moves are built at twist 0 and twist moves at placement 0, so each table is indexed
  // by its own coordinate alone.
  for (uint32_t p = 0; p < kPlaces; ++p)
    for (int m = 0; m < kMoves; ++m)
      places_[p * kMoves + m] = static_cast<uint16_t>(
          PlacesOf(cube::Multiply(CornersAt(p, 0), cube::FaceMove(m))));
  for (uint32_t t = 0; t < kTwists; ++t)
    for (int m = 0; m < kMoves; ++m)
      twist_[t * kMoves + m] = static_cast<uint16_t>(
          TwistOf(cube::Multiply(CornersAt(0, t), cube::FaceMove(m))));
  distance_[0] = 0;  // the solved corners are placement 0, twist 0
  FillByLayers(distance_, kPlaces, kTwists, [&](size_t b, int m, size_t e) {
    return static_cast<size_t>(MovePlaces(static_cast<uint32_t>(b), m)) *
               kTwists +
           MoveTwist(static_cast<uint32_t>(e), m);
  });
}

uint32_t CornerDatabase::PlacesOf(const cube::CubieCube& c) const {
  int cp[8];
  for (int i = 0; i < 8; ++i) cp[i] = c.cp[i];
  return RankPlaces(cp, 8, 8);
}

uint32_t CornerDatabase::TwistOf(const cube::CubieCube& c) const {
  uint32_t t = 0;
  for (int i = 0; i < 7; ++i) t = t * 3 + c.co[i];
  return t;
}

SevenEdgeMoves::SevenEdgeMoves()
    : moves_(static_cast<size_t>(kPlacements) * kMoves),
      flips_(static_cast<size_t>(kPlacements) * kMoves) {
  const PlaceMoves pm = PlaceMovesOf(false);
  std::array<int, 7> places{}, moved{};
  for (uint32_t r = 0; r < kPlacements; ++r) {
    UnrankPlaces(r, 7, 12, places.data());
    for (int m = 0; m < kMoves; ++m) {
      uint8_t flips = 0;
      for (int k = 0; k < 7; ++k) {
        moved[k] = pm.to[m][places[k]];
        flips |= static_cast<uint8_t>(pm.gain[m][places[k]] << k);
      }
      moves_[static_cast<size_t>(r) * kMoves + m] = Rank(moved);
      flips_[static_cast<size_t>(r) * kMoves + m] = flips;
    }
  }
}

uint32_t SevenEdgeMoves::Rank(const std::array<int, 7>& places) {
  return RankPlaces(places.data(), 7, 12);
}

SevenEdgeDatabase::SevenEdgeDatabase(const SevenEdgeMoves& moves,
                                     std::array<int, 7> edges)
    : moves_(moves),
      edges_(edges),
      distance_(static_cast<size_t>(SevenEdgeMoves::kPlacements) * 128, 0xFF) {
  // Solved has each chosen edge in the place of its own number, with no flips.
  distance_[SevenEdgeMoves::Rank(edges_) << 7] = 0;
  FillByLayers(distance_, SevenEdgeMoves::kPlacements, 128,
               [&](size_t b, int m, size_t e) {
                 const auto p = static_cast<uint32_t>(b);
                 // Flips combine by xor, so an edge flipped twice is unflipped again.
                 return static_cast<size_t>(moves_.Move(p, m)) << 7 |
                        (e ^ moves_.Flips(p, m));
               });
}

uint32_t SevenEdgeDatabase::Of(const cube::CubieCube& c) const {
  std::array<int, 7> places{};
  uint32_t flips = 0;
  for (int k = 0; k < 7; ++k) {
    for (int i = 0; i < 12; ++i) {
      // An edge missing from c leaves its place at 0.
      if (c.ep[i] != edges_[k]) continue;
      places[k] = i;
      flips |= static_cast<uint32_t>(c.eo[i]) << k;
    }
  }
  return SevenEdgeMoves::Rank(places) << 7 | flips;
}

}  // namespace velquist::setupgen
