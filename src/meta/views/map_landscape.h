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
  // A stretch with its still pieces laid out once, in map units, so that a frame only moves their
  // corners onto the screen. Pieces that move are worked out as they are drawn.
  struct Laid {
    struct Piece {
      const Stamp* moving;  // none for a still one
      const std::shared_ptr<Texture>* texture;
      Rect bounds;
      std::array<Vec2, 4> corners, uvs;
      Color color;
      Blend blend;
      ColorBytes bytes;  // under a white tint
    };

    explicit Laid(MapStretch composed);

    MapStretch stretch;
    std::array<std::vector<Piece>, MapStretch::kLayers> layers;
  };

  void Paint(const Painter& painter) override;

  MapRoute route_;
  std::map<int, Laid, std::greater<>> stretches_;  // by bend, the furthest first
};

}  // namespace fp
