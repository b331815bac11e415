// Scenery as a plain list of tinted sprites. A landscape has hundreds of pieces that nothing ever
// refers to, so they are not scene objects; their small motions are worked out as they are drawn.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"

namespace fp {

enum class Motion { Still, Sway, Spin, Bob, Drift, Pulse, Twinkle, Hover, Fall };

// Lengths are canvas units.
struct Stamp {
  // Stretched to this size, whatever the sprite's own.
  Stamp Sized(Vec2 size) const;
  Stamp Moving(Motion how) const;

  Sprite sprite;
  Vec2 position;
  Vec2 scale{1, 1};
  Color color;
  float angle = 0;
  Motion motion = Motion::Still;
  Blend blend = Blend::Normal;
};

// Of the sprite "Scenery/" + name.
Stamp SceneryStamp(std::string_view name, Vec2 position, float scale = 1, Color color = kWhite);
// A rectangle of one colour.
Stamp FlatStamp(const Rect& rect, Color color);

// Towards a warm white, and towards the violet of the game's shadows.
Color Lighter(Color color, float amount);
Color Darker(Color color, float amount);

// First to last.
void PaintStamps(const Painter& painter, std::span<const Stamp> stamps);

class Collage : public Renderer {
 public:
  Collage(std::vector<Stamp> stamps, Rect bounds) : stamps_(std::move(stamps)), bounds_(bounds) {}

  std::optional<Rect> Bounds() const override { return bounds_; }

 private:
  void Paint(const Painter& painter) override { PaintStamps(painter, stamps_); }

  std::vector<Stamp> stamps_;
  Rect bounds_;
};

}  // namespace fp
