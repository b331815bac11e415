// A line through a list of points.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace fp {

// How a line looks. Lengths are in the units of its points.
struct LineMaterial {
  Sprite sprite;
  Color color;
  float width = 0.1f;
  // 0 stretches the sprite along each segment, its x axis along the line. Otherwise it is stamped
  // at this interval, `width` high.
  float spacing = 0;
  float speed = 0;  // at which the stamps march towards the end
};

class LineRenderer : public Renderer {
 public:
  std::optional<Rect> Bounds() const override;

  LineMaterial material;
  std::vector<Vec2> points;
  bool worldSpace = true;  // otherwise the points are in the object's coordinates

 private:
  void Paint(const Painter& painter) override;
  void Stamp(const Painter& painter) const;
  void Stretch(const Painter& painter) const;
  Affine PointsToLocal() const;
};

}  // namespace fp
