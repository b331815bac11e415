// Vectors, and the few operations on them that the game uses. Angles are degrees, anticlockwise.
#pragma once

#define GLM_FORCE_CTOR_INIT
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace fp {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

// The zero vector has no direction and stays zero.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-6f ? v / length : Vec2{};
}

// The unit vector at this angle from the x axis.
inline Vec2 Direction(float degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

}  // namespace fp
