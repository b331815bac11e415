// A colour with straight alpha; components run from 0 to 1.
#pragma once

#include <cstdint>

namespace fp {

// A plain value whose product tints component by component, alpha included, so multiplying by
// kWhite changes nothing. Neither the product nor Lerp clamps its result.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

// From 0xRRGGBB.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  // Shifts bind tighter than the mask: 0xff8000 gives 255, 128 and 0, hence about (1, 0.502, 0).
  return {(hex >> 16 & 0xff) / 255.f, (hex >> 8 & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
}

constexpr Color Lerp(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White beneath the zero alpha, so a Lerp to kWhite changes alpha alone and never darkens.
inline constexpr Color kClear{1, 1, 1, 0};

}  // namespace fp
