// Colours, and every colour the program names, in one place.
#pragma once

#include <cstdint>

namespace velquist {

struct Colour {
  uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Colour&) const = default;
};

namespace colours {

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kYellow{255, 255, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kGreen{0, 255, 0};
inline constexpr Colour kViolet{144, 0, 255};
// A link's caption under the mouse pointer, and once it has been opened.
inline constexpr Colour kLinkHover{185, 149, 194};
inline constexpr Colour kLinkVisited{128, 0, 0};
// The trend chart: quiet dots for the single times, the averages in two
// clear colours, the best in a red close to the one of a new best.
inline constexpr Colour kTrendSingle{0x98, 0xA8, 0xB8};
inline constexpr Colour kTrendAo5{0x1F, 0x77, 0xB4};
inline constexpr Colour kTrendAo12{0xFF, 0x7F, 0x0E};
inline constexpr Colour kTrendBest{0xD6, 0x27, 0x28};

}  // namespace colours
}  // namespace velquist
