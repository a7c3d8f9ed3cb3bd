// Case pictures: a top view of the last layer, front at the bottom, with the
// side stickers of the top layer as bars along the edges.
#pragma once

#include <optional>
#include <string>

#include "model.h"
#include "raster.h"

namespace velquist::casegen {

inline constexpr int kPictureSize = 168;

// OLL: yellow stickers yellow, every other sticker grey.
Image DrawOllPicture(const Cube& cube);
// PLL: stickers in their colours, arrows from each misplaced top piece to
// its home.
Image DrawPllPicture(const Cube& cube);

// Pixel at the middle of a top-layer sticker in the picture.
Point StickerCenter(Vec position, Vec normal);

// 24-bit bottom-up BMP.
std::string EncodeBmp(const Image& image);
// GIF with the fixed palette; nullopt if giflib fails.
std::optional<std::string> EncodeGif(const Image& image);

}  // namespace velquist::casegen
