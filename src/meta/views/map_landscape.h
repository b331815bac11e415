// Draws the land of the map. Only the stretches on screen are composed and kept.
#pragma once

#include <map>

#include "meta/views/map_stretch.h"

namespace fp {

// Its object's origin is the middle of the map's bottom edge.
class MapLandscape : public Renderer {
 public:
  explicit MapLandscape(MapRoute route) : route_(std::move(route)) {}

  std::optional<Rect> Bounds() const override;

 private:
  void Paint(const Painter& painter) override;

  MapRoute route_;
  std::map<int, MapStretch, std::greater<>> stretches_;  // by bend, the furthest first
};

}  // namespace fp
