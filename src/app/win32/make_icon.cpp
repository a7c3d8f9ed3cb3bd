// make_icon <file.ico>: writes the program's icon at the sizes Windows asks
// for (the window's caption, the task bar, Explorer at every DPI). Built for
// the build machine and run by the build; standard C++ only.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "icon_face.h"

namespace {

void Put16(std::vector<uint8_t>& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// One icon image: a BITMAPINFOHEADER of twice the height, the 32-bit
// pixels bottom-up, then the AND mask (all opaque).
std::vector<uint8_t> Image(int size) {
  std::vector<uint8_t> b;
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(size));
  Put32(b, static_cast<uint32_t>(size * 2));
  Put16(b, 1);
  Put16(b, 32);
  for (int i = 0; i < 6; ++i) Put32(b, 0);
  for (int y = size - 1; y >= 0; --y)
    for (int x = 0; x < size; ++x) {
      const uint32_t rgb = velquist::IconPixel(size, x, y);
      b.push_back(rgb & 0xFF);
      b.push_back((rgb >> 8) & 0xFF);
      b.push_back((rgb >> 16) & 0xFF);
      b.push_back(0xFF);
    }
  const int mask_row = ((size + 31) / 32) * 4;
  b.insert(b.end(), static_cast<size_t>(mask_row * size), 0);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icon <file.ico>\n");
    return 2;
  }
  const int sizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
  const int n = sizeof(sizes) / sizeof(sizes[0]);
  std::vector<std::vector<uint8_t>> images;
  for (int s : sizes) images.push_back(Image(s));
  std::vector<uint8_t> out;
  Put16(out, 0);
  Put16(out, 1);  // an icon
  Put16(out, n);
  uint32_t offset = 6 + 16 * n;
  for (int i = 0; i < n; ++i) {
    out.push_back(sizes[i] >= 256 ? 0 : sizes[i]);  // 0 means 256
    out.push_back(sizes[i] >= 256 ? 0 : sizes[i]);
    out.push_back(0);
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, static_cast<uint32_t>(images[i].size()));
    Put32(out, offset);
    offset += static_cast<uint32_t>(images[i].size());
  }
  for (const auto& img : images) out.insert(out.end(), img.begin(), img.end());
  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() ||
      std::fclose(f) != 0) {
    std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
