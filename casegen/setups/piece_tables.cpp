/*
 * Builds small coordinates over a chosen list of corners or edges, and joint distance tables over
 * pairs of them. PlaceMovesOf turns each face move into a place-to-place table with the
 * orientation each piece gains. PieceCoordinate writes its pieces' places as base-8 or base-12
 * tuples, ranks only those with distinct places, folds in the twists and precomputes every move.
 * PairDistances runs breadth-first over the product of two coordinates from their joint solved
 * pair.
 */
#include "piece_tables.h"

#include <cstdio>
#include <utility>

#include "cube/cubie.h"

namespace velquist::setupgen {
namespace {

int Power(int base, int n) {
  int r = 1;
  for (int i = 0; i < n; ++i) r *= base;
  return r;
}

}  // namespace

PlaceMoves PlaceMovesOf(bool corners) {
  PlaceMoves t{};
  for (int m = 0; m < kMoves; ++m) {
    const cube::CubieCube& b = cube::FaceMove(m);
    const int n = corners ? 8 : 12;
    for (int i = 0; i < n; ++i) {
      const int from = corners ? b.cp[i] : b.ep[i];
      // The piece from place b.cp[i] ends in place i, so the table maps from-place to to-place;
      // for corners, entries 8..11 stay zero.
      t.to[m][from] = i;
      t.gain[m][from] = corners ? b.co[i] : b.eo[i];
    }
  }
  return t;
}

PieceCoordinate::PieceCoordinate(bool corners, std::vector<int> pieces)
    : corners_(corners),
      places_(corners ? 8 : 12),
      twists_(corners ? 3 : 2),
      pieces_(std::move(pieces)) {
  const int n = static_cast<int>(pieces_.size());
  // Piece k's place is digit k, least significant first; only tuples with no repeated place get a
  // rank, in increasing raw order. With two corners, 56 of 64 tuples are ranked, so size is 56 * 9
  // = 504.
  rank_of_raw_.assign(static_cast<size_t>(Power(places_, n)), -1);
  for (int raw = 0; raw < static_cast<int>(rank_of_raw_.size()); ++raw) {
    int seen = 0;
    bool distinct = true;
    for (int k = 0, v = raw; k < n; ++k, v /= places_) {
      distinct = distinct && (seen >> (v % places_) & 1) == 0;
      seen |= 1 << (v % places_);
    }
    if (!distinct) continue;
    rank_of_raw_[raw] = static_cast<int>(raw_of_rank_.size());
    raw_of_rank_.push_back(raw);
  }
  size_ = static_cast<int>(raw_of_rank_.size()) * Power(twists_, n);
  std::vector<int> places(pieces_), twists(n, 0);
  // Solved puts each piece in the place of its own number, untwisted.
  solved_ = Encode(places, twists);
  const PlaceMoves pm = PlaceMovesOf(corners_);
  moves_.resize(static_cast<size_t>(size_) * kMoves);
  for (int index = 0; index < size_; ++index) {
    Decode(index, places, twists);
    for (int m = 0; m < kMoves; ++m) {
      std::vector<int> p2(n), t2(n);
      for (int k = 0; k < n; ++k) {
        p2[k] = pm.to[m][places[k]];
        // Twists add modulo 3 for corners and 2 for edges.
        t2[k] = (twists[k] + pm.gain[m][places[k]]) % twists_;
      }
      moves_[static_cast<size_t>(index) * kMoves + m] =
          static_cast<uint32_t>(Encode(p2, t2));
    }
  }
}

uint32_t PieceCoordinate::Of(const cube::CubieCube& c) const {
  std::vector<int> places(pieces_.size()), twists(pieces_.size());
  for (size_t k = 0; k < pieces_.size(); ++k) {
    for (int i = 0; i < places_; ++i) {
      if ((corners_ ? c.cp[i] : c.ep[i]) != pieces_[k]) continue;
      places[k] = i;
      twists[k] = corners_ ? c.co[i] : c.eo[i];
    }
  }
  return static_cast<uint32_t>(Encode(places, twists));
}

int PieceCoordinate::Encode(const std::vector<int>& places,
                            const std::vector<int>& twists) const {
  int raw = 0, twist = 0;
  for (size_t k = places.size(); k-- > 0;) {
    raw = raw * places_ + places[k];
    twist = twist * twists_ + twists[k];
  }
  // The index is rank * twists^n + twist, the twist digits in the same order as the places.
  return rank_of_raw_[raw] * Power(twists_, static_cast<int>(places.size())) +
         twist;
}

void PieceCoordinate::Decode(int index, std::vector<int>& places,
                             std::vector<int>& twists) const {
  const int n = static_cast<int>(pieces_.size());
  const int twist_count = Power(twists_, n);
  // Inverse of Encode: the rank gives back the raw tuple, the remainder the twists.
  int raw = raw_of_rank_[index / twist_count];
  int twist = index % twist_count;
  places.resize(n);
  twists.resize(n);
  for (int k = 0; k < n; ++k) {
    places[k] = raw % places_;
    raw /= places_;
    twists[k] = twist % twists_;
    twist /= twists_;
  }
}

std::vector<uint8_t> PairDistances(const PieceCoordinate& a,
                                   const PieceCoordinate& b) {
  const size_t nb = static_cast<size_t>(b.size());
  std::vector<uint8_t> d(static_cast<size_t>(a.size()) * nb, 0xFF);
  // The start is the pair where both coordinates are solved; each pass scans the whole table, and
  // pairs never reached stay 0xFF.
  d[a.solved() * nb + b.solved()] = 0;
  size_t filled = 1;
  for (uint8_t depth = 0;; ++depth) {
    size_t added = 0;
    for (size_t i = 0; i < d.size(); ++i) {
      if (d[i] != depth) continue;
      const auto ia = static_cast<uint32_t>(i / nb);
      const auto ib = static_cast<uint32_t>(i % nb);
      for (int m = 0; m < kMoves; ++m) {
        const size_t next = a.Move(ia, m) * nb + b.Move(ib, m);
        if (d[next] == 0xFF) {
          d[next] = static_cast<uint8_t>(depth + 1);
          ++added;
        }
      }
    }
    if (added == 0) break;
    filled += added;
  }
  std::fprintf(stderr, "table of %zu pairs: %zu reachable\n", d.size(), filled);
  return d;
}

}  // namespace velquist::setupgen
