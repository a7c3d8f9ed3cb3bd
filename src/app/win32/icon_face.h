// The program's icon: a yellow cube face of 3 x 3 stickers on black, the
// black lines growing with the size so the face reads the same at 16 pixels
// and at 256. The Linux build draws the same face with Qt.
#pragma once

#include <algorithm>
#include <cstdint>

namespace velquist {

// The colour of pixel (x, y) of the icon at `size` pixels, as 0xRRGGBB.
inline uint32_t IconPixel(int size, int x, int y) {
  constexpr uint32_t kBlack = 0x202020, kYellow = 0xFFD500;
  const int gap = std::max(1, size / 16);
  const int cell = (size - 4 * gap) / 3;
  const int offset = (size - (3 * cell + 4 * gap)) / 2;
  const int cx = x - offset - gap, cy = y - offset - gap;
  if (cx < 0 || cy < 0) return kBlack;
  const int col = cx / (cell + gap), row = cy / (cell + gap);
  if (col > 2 || row > 2) return kBlack;
  const bool in_cell = cx % (cell + gap) < cell && cy % (cell + gap) < cell;
  return in_cell ? kYellow : kBlack;
}

}  // namespace velquist
