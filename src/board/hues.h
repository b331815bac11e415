// The colours of the bubbles and of the skills, for whatever is tinted to match them.
#pragma once

#include <array>

#include "engine/math/color.h"

namespace fp::fx {

struct Hue {
  Color light, body, dark;
};

inline constexpr Hue kRed{Rgb(0xff9d9d), Rgb(0xf5384f), Rgb(0xa10f33)};
inline constexpr Hue kYellow{Rgb(0xfff3a6), Rgb(0xffc61a), Rgb(0xd27a00)};
inline constexpr Hue kBlue{Rgb(0xa8e6ff), Rgb(0x2e9bff), Rgb(0x1449c0)};
inline constexpr Hue kGreen{Rgb(0xc9f79a), Rgb(0x4ccb3c), Rgb(0x157a32)};
inline constexpr Hue kPurple{Rgb(0xecb8ff), Rgb(0xb04cf0), Rgb(0x5f1cab)};
// Of bubble types 1 to 5, and of skills 1 to 4.
inline constexpr std::array kBubbleHues{kRed, kYellow, kBlue, kGreen, kPurple};
inline constexpr std::array kSkillHues{kYellow, kRed, kGreen, kBlue};

}  // namespace fp::fx
