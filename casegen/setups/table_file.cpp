/*
 * Packs the kept shortest setups into one bit stream and writes it to `path`. Only a reached
 * position whose index is the least among the indices of its first setup under every move
 * transform is written, so each class appears once. Each symbol (a setup count capped at
 * kSetupsPerClassMax, then for each setup its length and its moves) takes kSetupSymbolBits bits,
 * least significant first. Returns false if the file cannot be opened, fully written or closed.
 */
#include "table_file.h"

#include <cstdio>

#include "cube/move_symmetry.h"
#include "cube/setup_table.h"

namespace velquist::setupgen {
namespace {

// Fills bytes from bit 0 upward and opens a new zero byte whenever used_ reaches a multiple of 8,
// so the last byte's unused high bits stay zero.
class BitWriter {
 public:
  void Put(int symbol) {
    for (int b = 0; b < cube::kSetupSymbolBits; ++b) {
      if (used_ % 8 == 0) bytes_.push_back(0);
      if ((symbol >> b & 1) != 0)
        bytes_.back() =
            static_cast<unsigned char>(bytes_.back() | 1 << (used_ % 8));
      ++used_;
    }
  }
  const std::vector<unsigned char>& bytes() const { return bytes_; }

 private:
  std::vector<unsigned char> bytes_;
  size_t used_ = 0;
};

// The least number among the images of `index`, read off its first setup.
int Representative(const std::vector<int>& setup) {
  // Starts past every valid index, so if no transform yields an index in range the result matches
  // no `index` and the caller skips the entry.
  int least = cube::kLastLayerIndices;
  for (int t = 0; t < cube::kMoveTransforms; ++t) {
    const int i =
        cube::LastLayerIndex(cube::Apply({}, cube::TransformMoves(setup, t)));
    if (i >= 0 && i < least) least = i;
  }
  return least;
}

}  // namespace

bool WriteTable(const std::vector<Found>& found, const char* path) {
  BitWriter out;
  int classes = 0;
  for (int index = 0; index < cube::kLastLayerIndices; ++index) {
    const Found& f = found[index];
    if (f.length == 0xFF || Representative(f.kept.front()) != index) continue;
    ++classes;
    const size_t count = f.kept.size() < cube::kSetupsPerClassMax
                             ? f.kept.size()
                             : cube::kSetupsPerClassMax;
    out.Put(static_cast<int>(count));
    for (size_t k = 0; k < count; ++k) {
      out.Put(static_cast<int>(f.kept[k].size()));
      for (int m : f.kept[k]) out.Put(m);
    }
  }
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  const bool ok = std::fwrite(out.bytes().data(), 1, out.bytes().size(),
                              file) == out.bytes().size();
  std::printf("%d classes, %zu bytes\n", classes, out.bytes().size());
  // The close result is checked as well, so a failure while flushing at close also returns false;
  // the summary prints even when writing failed.
  return std::fclose(file) == 0 && ok;
}

}  // namespace velquist::setupgen
