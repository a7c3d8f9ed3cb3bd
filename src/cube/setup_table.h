// The shortest setups of every last-layer position, carried in the program
// as a table: one position per class (the images under turns of the cube
// about U, the mirror and the inverse), with a few of its shortest move
// sequences, 5 bits a move. Each class's sequences map onto every position
// of the class, so a position has as many shortest setups as its class
// keeps times the ways its class's stored position maps onto it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cube/cubie.h"

namespace velquist::cube {

// The stored layout: per class, in order of its least position number, a
// count, then per sequence its length and its moves, each a 5-bit symbol
// packed from the lowest bit of each byte.
inline constexpr int kSetupSymbolBits = 5;
inline constexpr size_t kSetupsPerClassMax = 31;

class SetupTable {
 public:
  // Reads `size` bytes of the stored layout; ok() is false when they do not
  // hold a whole table.
  SetupTable(const unsigned char* bytes, size_t size);

  bool ok() const { return ok_; }
  int classes() const { return static_cast<int>(first_.size()) - 1; }
  // The shortest setups stored for `position` (first two layers solved),
  // each taking a solved cube to it; empty for other cubes.
  std::vector<std::vector<int>> SetupsOf(const CubieCube& position) const;
  // What the table holds in memory.
  size_t Bytes() const;

 private:
  std::vector<int> Setup(int index) const;

  bool ok_ = false;
  std::vector<uint8_t> moves_;      // all sequences, one move a byte
  std::vector<uint32_t> starts_;    // sequence k: moves_[starts_[k]..[k+1])
  std::vector<uint32_t> first_;     // class c: sequences first_[c]..[c+1]
  std::vector<uint16_t> class_of_;  // position number -> class, or 0xFFFF
};

// The table built into the program, read at the first call. Thread-safe.
const SetupTable& BuiltInSetupTable();
bool SetupTableReady();

}  // namespace velquist::cube
