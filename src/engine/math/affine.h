// A map from one plane to another: where the two axes and the origin end up.
#pragma once

#include "engine/math/rect.h"

namespace fp {

struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

  // Scales first, then turns, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
  }

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator*(Vec2 point) const { return Vector(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), *this * inner.origin};
  }

  // A map that squashes the plane flat has no inverse; everything then maps to the origin.
  Affine Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (std::abs(determinant) < 1e-20f) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  // The smallest upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const {
    const Vec2 center = *this * rect.Center();
    const Vec2 half = rect.Size() / 2.f;
    const Vec2 reach{std::abs(x.x * half.x) + std::abs(y.x * half.y),
                     std::abs(x.y * half.x) + std::abs(y.y * half.y)};
    return {center - reach, center + reach};
  }
};

}  // namespace fp
