// An upright rectangle, held by its two extreme corners.
#pragma once

#include <algorithm>

#include "engine/math/vector.h"

namespace fp {

struct Rect {
  Vec2 min, max;

  // A rectangle whose pivot (a fraction of its size) lies on the origin.
  static Rect AroundPivot(Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    return {-size * pivot, size * (1.f - pivot)};
  }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return At({0.5f, 0.5f}); }
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  // For a rectangle whose y runs down, as in a texture: the part at fractions whose y runs up.
  Rect PartFromBottom(const Rect& part) const {
    return {At({part.min.x, 1 - part.max.y}), At({part.max.x, 1 - part.min.y})};
  }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Union(const Rect& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
            {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
  }
  Rect Intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
            {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace fp
