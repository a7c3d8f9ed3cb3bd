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

}  // namespace colours
}  // namespace velquist
