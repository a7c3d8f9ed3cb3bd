#include "long_positions.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "cube/move_symmetry.h"

namespace velquist::setupgen {
namespace {

constexpr int kPerms = 40320;  // 8!
constexpr int kTwists = 2187;  // 3^7

int PermRank(const cube::CubieCube& c) {
  int r = 0;
  for (int i = 0; i < 8; ++i) {
    int smaller = 0;
    for (int j = i + 1; j < 8; ++j) smaller += c.cp[j] < c.cp[i];
    r = r * (8 - i) + smaller;
  }
  return r;
}

int Twist(const cube::CubieCube& c) {
  int r = 0;
  for (int i = 0; i < 7; ++i) r = r * 3 + c.co[i];
  return r;
}

// Fewest moves that bring all eight corners home, for every arrangement.
class CornerDistances {
 public:
  CornerDistances() : d_(static_cast<size_t>(kPerms) * kTwists, 0xFF) {
    d_[Index(cube::CubieCube{})] = 0;
    std::vector<cube::CubieCube> layer = {cube::CubieCube{}};
    for (uint8_t depth = 0; !layer.empty(); ++depth) {
      std::vector<cube::CubieCube> next;
      for (const cube::CubieCube& c : layer) {
        for (int m = 0; m < kMoves; ++m) {
          const cube::CubieCube n = cube::Multiply(c, cube::FaceMove(m));
          uint8_t& slot = d_[Index(n)];
          if (slot != 0xFF) continue;
          slot = static_cast<uint8_t>(depth + 1);
          next.push_back(n);
        }
      }
      layer.swap(next);
    }
  }
  int operator()(const cube::CubieCube& c) const { return d_[Index(c)]; }

 private:
  static size_t Index(const cube::CubieCube& c) {
    return static_cast<size_t>(PermRank(c)) * kTwists + Twist(c);
  }
  std::vector<uint8_t> d_;
};

class PositionSearch {
 public:
  PositionSearch(const CornerDistances& corners, const ShortestSearch& f2l,
                 int length, int wanted)
      : corners_(corners), f2l_(f2l), length_(length), wanted_(wanted) {}
  std::vector<std::vector<int>> Run(const cube::CubieCube& position) {
    found_.clear();
    path_.clear();
    Search(position, 0, -1);
    return found_;
  }
  uint64_t nodes() const { return nodes_; }

 private:
  void Search(const cube::CubieCube& c, int depth, int last) {
    ++nodes_;
    if (depth == length_) {
      if (c == cube::CubieCube{}) found_.push_back(path_);
      return;
    }
    if (corners_(c) > length_ - depth ||
        f2l_.FirstTwoLayersBound(c) > length_ - depth)
      return;
    for (int m = 0; m < kMoves && static_cast<int>(found_.size()) < wanted_;
         ++m) {
      const int face = m / 3;
      if (face == last || (last >= 0 && face % 3 == last % 3 && face < last))
        continue;
      path_.push_back(m);
      Search(cube::Multiply(c, cube::FaceMove(m)), depth + 1, face);
      path_.pop_back();
    }
  }

  const CornerDistances& corners_;
  const ShortestSearch& f2l_;
  int length_, wanted_;
  uint64_t nodes_ = 0;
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
  const CornerDistances corners;
  PositionSearch solver(corners, search, length, per_position);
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
    std::fprintf(stderr, "position %d: %llu nodes so far\n", index,
                 static_cast<unsigned long long>(solver.nodes()));
  }
  return solver.nodes();
}

}  // namespace velquist::setupgen
