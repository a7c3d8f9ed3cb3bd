/*
 * Models the cube as 54 stickers, each a cubie position plus an outward normal, and moves stickers
 * by rotating those vectors. A lazily built StickerTable gives each sticker an index and maps a
 * (position, normal) pair back to it. Cube keeps one colour per index, and Apply rotates the
 * stickers of the chosen layers, writing each colour to the index of its new place. ParseAlgorithm
 * turns notation into Moves through kLetters, and Inverse reverses a Move list. A lookup of a
 * vector that is no unit normal or sticker place ends in std::abort.
 */
#include "cube/cube.h"

#include <cstdlib>
#include <utility>

namespace velquist::cube {
namespace {

// position lies in {-1,0,1}^3, and its coordinate on the normal's axis equals the normal's nonzero
// component.
struct Sticker {
  Vec position;
  Vec normal;
};

// Returns the index of n in kFaceNormals, in the order U D F B R L. Any other vector aborts, so
// callers must pass a unit axis vector.
int NormalIndex(Vec n) {
  for (int i = 0; i < 6; ++i) {
    if (kFaceNormals[i] == n) return i;
  }
  std::abort();
}

// Reads each coordinate, shifted from -1..1 to 0..2, as a base-3 digit: (1,1,1) gives 2*9 + 2*3 +
// 2 = 26, and (-1,-1,-1) gives 0.
int CellIndex(Vec p) { return (p.x + 1) * 9 + (p.y + 1) * 3 + (p.z + 1); }

// The final return covers axis values outside the three enumerators.
int Component(Vec v, Axis axis) {
  switch (axis) {
    case Axis::kX:
      return v.x;
    case Axis::kY:
      return v.y;
    case Axis::kZ:
      return v.z;
  }
  return 0;
}

// One clockwise quarter turn seen from the + end of the axis: R takes the
// front to the top, U the front to the left, F the top to the right.
Vec QuarterTurn(Vec v, Axis axis) {
  switch (axis) {
    case Axis::kX:
      return {v.x, v.z, -v.y};
    case Axis::kY:
      return {-v.z, v.y, v.x};
    case Axis::kZ:
      return {v.y, -v.x, v.z};
  }
  return v;
}

// The sticker order fixed here is the layout of Cube::colors_. Changing the loop order changes
// what an index means, but not what At returns.
struct StickerTable {
  std::array<Sticker, Cube::kStickers> stickers;
  // (cell, normal) to sticker index, -1 where there is none.
  std::array<int, 27 * 6> index;

  StickerTable() {
    index.fill(-1);
    int n = 0;
    // For each face, a and b walk the two coordinates other than the normal's. That gives nine
    // stickers per face, 54 in all.
    for (Vec normal : kFaceNormals) {
      for (int a = -1; a <= 1; ++a) {
        for (int b = -1; b <= 1; ++b) {
          Vec p = normal;
          if (normal.x != 0) p = {normal.x, a, b};
          if (normal.y != 0) p = {a, normal.y, b};
          if (normal.z != 0) p = {a, b, normal.z};
          stickers[n] = {p, normal};
          // Six slots per cell, one per normal. An inner cell, or a normal pointing inward, has no
          // sticker and keeps -1.
          index[CellIndex(p) * 6 + NormalIndex(normal)] = n;
          ++n;
        }
      }
    }
  }

  // Aborts where no sticker exists, so a rotation that leaves the surface stops the program
  // instead of writing a wrong colour.
  int Find(Vec position, Vec normal) const {
    int i = index[CellIndex(position) * 6 + NormalIndex(normal)];
    if (i < 0) std::abort();
    return i;
  }
};

const StickerTable& Table() {
  static const StickerTable table;
  return table;
}

// One notation letter. L, D, B, M and E have 3 quarter turns because clockwise seen from their own
// side is counterclockwise from the + end.
struct Letter {
  char letter;
  Axis axis;
  uint8_t layers;
  uint8_t quarter_turns;  // of the plain move
  bool takes_w;           // "Rw" spelling of a wide turn
};

// Slices follow a face: M turns like L, E like D, S like F; rotations follow
// R, U and F.
constexpr Letter kLetters[] = {
    {'R', Axis::kX, kLayerPos, 1, true},
    {'L', Axis::kX, kLayerNeg, 3, true},
    {'U', Axis::kY, kLayerPos, 1, true},
    {'D', Axis::kY, kLayerNeg, 3, true},
    {'F', Axis::kZ, kLayerPos, 1, true},
    {'B', Axis::kZ, kLayerNeg, 3, true},
    {'r', Axis::kX, kLayerPos | kLayerMid, 1, false},
    {'l', Axis::kX, kLayerNeg | kLayerMid, 3, false},
    {'u', Axis::kY, kLayerPos | kLayerMid, 1, false},
    {'d', Axis::kY, kLayerNeg | kLayerMid, 3, false},
    {'f', Axis::kZ, kLayerPos | kLayerMid, 1, false},
    {'b', Axis::kZ, kLayerNeg | kLayerMid, 3, false},
    {'M', Axis::kX, kLayerMid, 3, false},
    {'E', Axis::kY, kLayerMid, 3, false},
    {'S', Axis::kZ, kLayerMid, 1, false},
    {'x', Axis::kX, kAllLayers, 1, false},
    {'y', Axis::kY, kAllLayers, 1, false},
    {'z', Axis::kZ, kAllLayers, 1, false},
};

const Letter* FindLetter(char c) {
  for (const Letter& l : kLetters) {
    if (l.letter == c) return &l;
  }
  return nullptr;
}

// Separators are skipped between moves and also end a move, so "R(U)" reads as R U.
bool Ignored(char c) {
  return c == ' ' || c == '\t' || c == '(' || c == ')' || c == '[' || c == ']';
}

}  // namespace

// Colours are in kFaceNormals order: U yellow, D white, F green, B blue, R orange, L red.
Color HomeColor(Vec normal) {
  constexpr std::array<Color, 6> kColors = {Color::kYellow, Color::kWhite,
                                            Color::kGreen,  Color::kBlue,
                                            Color::kOrange, Color::kRed};
  return kColors[NormalIndex(normal)];
}

// Aborts only for a value outside the six enumerators.
Vec HomeNormal(Color color) {
  for (Vec n : kFaceNormals) {
    if (HomeColor(n) == color) return n;
  }
  std::abort();
}

ParsedAlgorithm ParseAlgorithm(std::string_view text) {
  ParsedAlgorithm result;
  size_t i = 0;
  // Every error clears the moves, so a failed parse returns no partial algorithm. The position is
  // 1-based: i + 1 at the moment of failure.
  auto fail = [&](std::string what) {
    result.moves.clear();
    result.error = what + " at position " + std::to_string(i + 1);
    return result;
  };
  while (i < text.size()) {
    char c = text[i];
    if (Ignored(c)) {
      ++i;
      continue;
    }
    const Letter* letter = FindLetter(c);
    if (letter == nullptr)
      return fail("unknown move '" + std::string(1, c) + "'");
    Move move{letter->axis, letter->layers, letter->quarter_turns};
    ++i;
    // A 'w' adds the middle layer, so Rw equals r. Lowercase, slice and rotation letters reject it
    // because their takes_w is false.
    if (i < text.size() && text[i] == 'w') {
      if (!letter->takes_w)
        return fail("'w' after '" + std::string(1, c) + "'");
      move.layers |= kLayerMid;
      ++i;
    }
    bool doubled = false;
    bool inverted = false;
    // Accepts 2 and ' once each, in either order; a second copy of either one fails.
    while (i < text.size() && (text[i] == '2' || text[i] == '\'')) {
      bool& flag = text[i] == '2' ? doubled : inverted;
      if (flag) return fail("repeated '" + std::string(1, text[i]) + "'");
      flag = true;
      ++i;
    }
    // A move must end at a separator, another letter or the end of the text, so "R3" fails here on
    // '3'.
    if (i < text.size() && !Ignored(text[i]) &&
        FindLetter(text[i]) == nullptr) {
      return fail("unexpected '" + std::string(1, text[i]) + "'");
    }
    // A half turn is its own inverse, so "2'" is just "2".
    if (doubled)
      move.quarter_turns = 2;
    else if (inverted)
      move.quarter_turns = (4 - move.quarter_turns) % 4;
    // For example, R' gives (4 - 1) % 4 = 3, L' gives (4 - 3) % 4 = 1, and R2' gives 2.
    result.moves.push_back(move);
  }
  return result;
}

// Reverses the order and maps each turn count q to (4 - q) % 4, so 1 and 3 swap while 0 and 2
// stay.
Algorithm Inverse(const Algorithm& algorithm) {
  Algorithm inverse(algorithm.rbegin(), algorithm.rend());
  for (Move& m : inverse) m.quarter_turns = (4 - m.quarter_turns) % 4;
  return inverse;
}

// Each sticker takes the home colour of its normal, which gives the solved standard cube.
Cube::Cube() {
  const StickerTable& table = Table();
  for (int i = 0; i < kStickers; ++i) {
    colors_[i] = HomeColor(table.stickers[i].normal);
  }
}

Color Cube::At(Vec position, Vec normal) const {
  return colors_[Table().Find(position, normal)];
}

void Cube::Apply(const Move& move) {
  const StickerTable& table = Table();
  // Writes go to a copy because a sticker's destination may not have been read yet. Stickers
  // outside the turned layers keep their colour from the copy.
  std::array<Color, kStickers> next = colors_;
  for (int i = 0; i < kStickers; ++i) {
    Sticker s = table.stickers[i];
    // Component + 1 turns the coordinates -1, 0, 1 into the bit shifts 0, 1, 2, which match
    // kLayerNeg, kLayerMid and kLayerPos.
    int layer = Component(s.position, move.axis) + 1;
    if ((move.layers & (1 << layer)) == 0) continue;
    for (int q = 0; q < move.quarter_turns; ++q) {
      s.position = QuarterTurn(s.position, move.axis);
      s.normal = QuarterTurn(s.normal, move.axis);
    }
    // The old colour moves to the rotated place's index. With quarter_turns 0, every sticker stays
    // where it is.
    next[table.Find(s.position, s.normal)] = colors_[i];
  }
  colors_ = next;
}

void Cube::Apply(const Algorithm& algorithm) {
  for (const Move& m : algorithm) Apply(m);
}

// rename[old] is the home colour of the face whose centre shows old. Apply only permutes stickers,
// so the six centres show six distinct colours and every colour gets a name.
Cube Cube::WithStandardCenters() const {
  std::array<Color, 6> rename{};
  for (Vec n : kFaceNormals) {
    rename[static_cast<int>(CenterColor(n))] = HomeColor(n);
  }
  Cube result = *this;
  for (Color& c : result.colors_) c = rename[static_cast<int>(c)];
  return result;
}

}  // namespace velquist::cube
