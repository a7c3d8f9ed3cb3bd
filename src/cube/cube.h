// A 3x3x3 cube as 54 coloured stickers, turned by standard notation.
//
// Geometry, not face tables: a sticker is a cubie position in {-1, 0, 1}^3
// plus the outward normal of its face, with x to the right (R), y up (U) and
// z to the front (F). Every move is a quarter-turn rotation of some layers,
// so face turns, wide turns, slices and whole-cube rotations share one rule.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velquist::cube {

struct Vec {
  int x = 0;
  int y = 0;
  int z = 0;
  friend bool operator==(const Vec&, const Vec&) = default;
  friend Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
};

inline constexpr Vec kUp{0, 1, 0};
inline constexpr Vec kDown{0, -1, 0};
inline constexpr Vec kFront{0, 0, 1};
inline constexpr Vec kBack{0, 0, -1};
inline constexpr Vec kRight{1, 0, 0};
inline constexpr Vec kLeft{-1, 0, 0};
inline constexpr std::array<Vec, 6> kFaceNormals = {kUp,   kDown,  kFront,
                                                    kBack, kRight, kLeft};

enum class Color : uint8_t { kYellow, kWhite, kGreen, kBlue, kOrange, kRed };

// Standard scheme held yellow up, green front: orange right, red left.
Color HomeColor(Vec normal);
Vec HomeNormal(Color color);

enum class Axis : uint8_t { kX, kY, kZ };

// Layer bits: the layer at coordinate -1, 0 and +1 along the axis.
inline constexpr uint8_t kLayerNeg = 1;
inline constexpr uint8_t kLayerMid = 2;
inline constexpr uint8_t kLayerPos = 4;
inline constexpr uint8_t kAllLayers = kLayerNeg | kLayerMid | kLayerPos;

// Turns the given layers by `quarter_turns` (0..3) clockwise as seen from
// the + end of the axis: R is {kX, kLayerPos, 1}, L is {kX, kLayerNeg, 3}.
struct Move {
  Axis axis = Axis::kX;
  uint8_t layers = 0;
  uint8_t quarter_turns = 0;
  friend bool operator==(const Move&, const Move&) = default;
};

using Algorithm = std::vector<Move>;

struct ParsedAlgorithm {
  Algorithm moves;
  std::string error;  // empty when the text was read
  bool ok() const { return error.empty(); }
};

// Reads U D F B L R, u d f b l r and Uw..Rw, M E S, x y z, each optionally
// followed by ', 2, 2' or '2. Spaces and brackets are ignored.
ParsedAlgorithm ParseAlgorithm(std::string_view text);
Algorithm Inverse(const Algorithm& algorithm);

class Cube {
 public:
  static constexpr int kStickers = 54;

  Cube();  // solved, standard scheme

  // The sticker on the face with outward `normal` of the cubie at
  // `position`; the pair must name a sticker.
  Color At(Vec position, Vec normal) const;
  Color CenterColor(Vec normal) const { return At(normal, normal); }

  void Apply(const Move& move);
  void Apply(const Algorithm& algorithm);

  // Renames the colours so that every centre shows its home colour. A cube
  // held differently but in the same state then compares and draws alike.
  Cube WithStandardCenters() const;

  friend bool operator==(const Cube&, const Cube&) = default;

 private:
  std::array<Color, kStickers> colors_;
};

}  // namespace velquist::cube
