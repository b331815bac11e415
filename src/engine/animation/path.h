// A route through points, travelled at constant speed.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace fp {

enum class PathType { Linear, CatmullRom };

class Path {
 public:
  // A curve is cut into `resolution` straight pieces between each two points.
  Path(const std::vector<Vec2>& points, PathType type, int resolution = 10);

  float Length() const { return distances_.back(); }
  // The point at this fraction of the length.
  Vec2 At(float fraction) const;
  const std::vector<Vec2>& Points() const { return points_; }

 private:
  std::vector<Vec2> points_;
  std::vector<float> distances_;  // from the start to each point
};

}  // namespace fp
