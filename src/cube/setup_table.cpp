/*
 * Unpacks the built-in setup bytes into flat arrays and maps every last-layer position number to a
 * class. BitReader yields 5-bit symbols, lowest bit first. The constructor reads, per class, a
 * count and then that many sequences, recording where each sequence starts in starts_ and where
 * each class's sequences start in first_. It then marks every position that the 16 transforms of
 * each class's first sequence reach. SetupsOf uses that mark to find the class, and the transforms
 * that reach the asked position, and returns every stored sequence of the class under those
 * transforms.
 */
#include "cube/setup_table.h"

#include <atomic>

#include "cube/move_symmetry.h"

namespace velquist::cube {

// The bytes made by velquist-setup-tablegen, built in from
// last_layer_setups.bin.
extern const unsigned char kLastLayerSetups[];
extern const size_t kLastLayerSetupsSize;

namespace {

class BitReader {
 public:
  BitReader(const unsigned char* bytes, size_t size)
      : bytes_(bytes), bits_(size * 8) {}
  // Fewer than 5 unread bits means only padding is left in the last byte, so it is never read as a
  // symbol.
  bool AtEnd() const { return used_ + kSetupSymbolBits > bits_; }
  int Get() {
    int symbol = 0;
    for (int b = 0; b < kSetupSymbolBits; ++b, ++used_)
      symbol |= (bytes_[used_ / 8] >> (used_ % 8) & 1) << b;
    return symbol;
  }

 private:
  const unsigned char* bytes_;
  size_t bits_;
  size_t used_ = 0;
};

std::atomic<bool> g_ready{false};

}  // namespace

SetupTable::SetupTable(const unsigned char* bytes, size_t size) {
  BitReader in(bytes, size);
  // The leading 0 lets sequence k span starts_[k] up to starts_[k + 1].
  starts_.push_back(0);
  // The last byte may end in padding: fewer than a count and a sequence.
  while (!in.AtEnd()) {
    const int count = in.Get();
    if (count == 0) break;
    first_.push_back(static_cast<uint32_t>(starts_.size() - 1));
    for (int k = 0; k < count; ++k) {
      if (in.AtEnd()) return;
      const int length = in.Get();
      for (int i = 0; i < length; ++i) {
        if (in.AtEnd()) return;
        const int m = in.Get();
        // A symbol outside the face moves stops reading with ok_ still false.
        if (m >= kFaceMoves) return;
        moves_.push_back(static_cast<uint8_t>(m));
      }
      starts_.push_back(static_cast<uint32_t>(moves_.size()));
    }
  }
  // Closing entry, so the last class's sequences also end at first_[c + 1].
  first_.push_back(static_cast<uint32_t>(starts_.size() - 1));
  class_of_.assign(kLastLayerIndices, 0xFFFF);
  const int classes = static_cast<int>(first_.size()) - 1;
  // 0xFFFF marks an unclassed position, so a class number may never reach it; no classes at all
  // also leaves ok_ false.
  if (classes <= 0 || classes >= 0xFFFF) return;
  for (int c = 0; c < classes; ++c) {
    const std::vector<int> setup = Setup(static_cast<int>(first_[c]));
    for (int t = 0; t < kMoveTransforms; ++t) {
      // Taking a solved cube through every image of one stored sequence reaches every position of
      // the class; a negative number means that sequence disturbs the first two layers, and ok_
      // stays false.
      const int i = LastLayerIndex(Apply({}, TransformMoves(setup, t)));
      if (i < 0) return;
      class_of_[i] = static_cast<uint16_t>(c);
    }
  }
  ok_ = true;
}

std::vector<int> SetupTable::Setup(int index) const {
  return std::vector<int>(moves_.begin() + starts_[index],
                          moves_.begin() + starts_[index + 1]);
}

std::vector<std::vector<int>> SetupTable::SetupsOf(
    const CubieCube& position) const {
  std::vector<std::vector<int>> setups;
  const int index = LastLayerIndex(position);
  if (!ok_ || index < 0 || class_of_[index] == 0xFFFF) return setups;
  const int c = class_of_[index];
  const int first = static_cast<int>(first_[c]);
  const int end = static_cast<int>(first_[c + 1]);
  const std::vector<int> stored = Setup(first);
  for (int t = 0; t < kMoveTransforms; ++t) {
    // Only transforms that carry the stored position onto this one are used; a position reached by
    // several transforms gets the class's sequences once for each of them.
    if (LastLayerIndex(Apply({}, TransformMoves(stored, t))) != index) continue;
    for (int k = first; k < end; ++k)
      setups.push_back(TransformMoves(Setup(k), t));
  }
  return setups;
}

size_t SetupTable::Bytes() const {
  return moves_.capacity() + starts_.capacity() * sizeof(uint32_t) +
         first_.capacity() * sizeof(uint32_t) +
         class_of_.capacity() * sizeof(uint16_t);
}

const SetupTable& BuiltInSetupTable() {
  // The local static is built once, at the first call, and C++ makes that first construction
  // thread-safe; g_ready is set only after it has finished.
  static const SetupTable table(kLastLayerSetups, kLastLayerSetupsSize);
  g_ready.store(true);
  return table;
}

bool SetupTableReady() { return g_ready.load(); }

}  // namespace velquist::cube
