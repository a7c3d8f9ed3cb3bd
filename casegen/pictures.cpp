#include "pictures.h"

#include <gif_lib.h>

#include <cmath>
#include <functional>
#include <vector>

#include "model.h"

namespace velquist::casegen {
namespace {

// The U face is a dark block of 3 x 3 stickers with gaps; the side bars sit
// in dark strips a gap away from it. Sizes chosen to stay legible at 64 px.
constexpr int kCell = 36;
constexpr int kGap = 4;
constexpr int kFaceStart = 22;  // dark block [22, 146)
constexpr int kFaceEnd = kFaceStart + 3 * kCell + 4 * kGap;
constexpr int kBar = 12;
constexpr int kBarFrame = 2;
constexpr int kNearBar = kFaceStart - kGap - kBarFrame - kBar;  // 4
constexpr int kFarBar = kFaceEnd + kGap + kBarFrame;            // 152

int CellStart(int i) { return kFaceStart + kGap + i * (kCell + kGap); }

struct Rect {
  int x0, y0, x1, y1;
};

// Screen rectangle of a top-layer sticker; columns run with x, rows with z.
Rect StickerRect(Vec p, Vec n) {
  const int col = CellStart(p.x + 1), row = CellStart(p.z + 1);
  if (n == kUp) return {col, row, col + kCell, row + kCell};
  if (n == kBack) return {col, kNearBar, col + kCell, kNearBar + kBar};
  if (n == kFront) return {col, kFarBar, col + kCell, kFarBar + kBar};
  if (n == kLeft) return {kNearBar, row, kNearBar + kBar, row + kCell};
  return {kFarBar, row, kFarBar + kBar, row + kCell};  // kRight
}

Ink InkOf(Color c) {
  switch (c) {
    case Color::kYellow:
      return kYellow;
    case Color::kWhite:
      return kWhite;
    case Color::kGreen:
      return kGreen;
    case Color::kBlue:
      return kBlue;
    case Color::kOrange:
      return kOrange;
    case Color::kRed:
      return kRed;
  }
  return kGrey;
}

struct Sticker {
  Vec position;
  Vec normal;
};

// The 21 stickers of the top layer: 9 on top, 12 on the sides.
std::vector<Sticker> TopLayerStickers() {
  std::vector<Sticker> stickers;
  for (int x = -1; x <= 1; ++x) {
    for (int z = -1; z <= 1; ++z) {
      const Vec p{x, 1, z};
      stickers.push_back({p, kUp});
      if (x != 0) stickers.push_back({p, {x, 0, 0}});
      if (z != 0) stickers.push_back({p, {0, 0, z}});
    }
  }
  return stickers;
}

Image DrawLayer(const Cube& cube, const std::function<Ink(Color)>& ink) {
  Image image(kPictureSize, kPictureSize, kPaper);
  image.FillRect(kFaceStart, kFaceStart, kFaceEnd, kFaceEnd, kFrame);
  const std::vector<Sticker> stickers = TopLayerStickers();
  for (const Sticker& s : stickers) {
    if (s.normal == kUp) continue;
    const Rect r = StickerRect(s.position, s.normal);
    image.FillRect(r.x0 - kBarFrame, r.y0 - kBarFrame, r.x1 + kBarFrame,
                   r.y1 + kBarFrame, kFrame);
  }
  // Stickers after all frames, so a neighbour's frame cannot cover one.
  for (const Sticker& s : stickers) {
    const Rect r = StickerRect(s.position, s.normal);
    image.FillRect(r.x0, r.y0, r.x1, r.y1, ink(cube.At(s.position, s.normal)));
  }
  return image;
}

Point Center(Vec p) { return StickerCenter(p, kUp); }

void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.push_back(static_cast<char>(value >> (8 * i)));
}

int AppendGifBytes(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<std::string*>(gif->UserData)
      ->append(reinterpret_cast<const char*>(data), length);
  return length;
}

}  // namespace

Point StickerCenter(Vec position, Vec normal) {
  Rect r = StickerRect(position, normal);
  return {(r.x0 + r.x1) / 2.0, (r.y0 + r.y1) / 2.0};
}

Image DrawOllPicture(const Cube& cube) {
  const Color top = cube.CenterColor(kUp);
  return DrawLayer(cube, [top](Color c) { return c == top ? kYellow : kGrey; });
}

Image DrawPllPicture(const Cube& cube) {
  Image image = DrawLayer(cube.WithStandardCenters(), InkOf);
  std::vector<PieceMove> moves = PieceMovesOf(cube);
  for (size_t i = 0; i < moves.size(); ++i) {
    const PieceMove& m = moves[i];
    bool swap = false, drawn = false;
    for (size_t j = 0; j < moves.size(); ++j) {
      if (moves[j].from == m.to && moves[j].to == m.from) {
        swap = true;
        drawn = j < i;  // a swap is one double-headed arrow
      }
    }
    if (drawn) continue;
    // Ends pulled in a little from the sticker centres so two arrows that
    // meet at one sticker stay apart, but not so far that the short swap of
    // neighbouring edges loses its shaft.
    Point a = Center(m.from), b = Center(m.to);
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    const double inset = 5;
    a = {a.x + dx / length * inset, a.y + dy / length * inset};
    b = {b.x - dx / length * inset, b.y - dy / length * inset};
    image.Arrow(a, b, 5, 14, 15, swap, kFrame);
  }
  return image;
}

std::string EncodeBmp(const Image& image) {
  const uint32_t row_bytes = (image.width() * 3 + 3) / 4 * 4;
  const uint32_t data_bytes = row_bytes * image.height();
  std::string out;
  out.reserve(54 + data_bytes);
  out += "BM";
  PutLe(out, 54 + data_bytes, 4);
  PutLe(out, 0, 4);
  PutLe(out, 54, 4);  // pixel data offset
  PutLe(out, 40, 4);  // BITMAPINFOHEADER
  PutLe(out, image.width(), 4);
  PutLe(out, image.height(), 4);  // positive: rows stored bottom-up
  PutLe(out, 1, 2);
  PutLe(out, 24, 2);
  PutLe(out, 0, 4);  // BI_RGB
  PutLe(out, data_bytes, 4);
  PutLe(out, 2835, 4);  // 72 dpi
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  const auto& palette = Palette();
  for (int y = image.height() - 1; y >= 0; --y) {
    const size_t start = out.size();
    for (int x = 0; x < image.width(); ++x) {
      const Rgb& c = palette[image.At(x, y)];
      out.push_back(static_cast<char>(c.b));
      out.push_back(static_cast<char>(c.g));
      out.push_back(static_cast<char>(c.r));
    }
    out.append(row_bytes - (out.size() - start), '\0');
  }
  return out;
}

std::optional<std::string> EncodeGif(const Image& image) {
  std::string out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, AppendGifBytes, &error);
  if (gif == nullptr) return std::nullopt;
  std::vector<GifColorType> colors;
  for (const Rgb& c : Palette()) colors.push_back({c.r, c.g, c.b});
  ColorMapObject* map = GifMakeMapObject(kPaletteSize, colors.data());
  bool ok = map != nullptr &&
            EGifPutScreenDesc(gif, image.width(), image.height(), 8, kPaper,
                              map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false,
                             nullptr) == GIF_OK;
  std::vector<GifPixelType> row(image.width());
  for (int y = 0; ok && y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) row[x] = image.At(x, y);
    ok = EGifPutLine(gif, row.data(), image.width()) == GIF_OK;
  }
  GifFreeMapObject(map);
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace velquist::casegen
