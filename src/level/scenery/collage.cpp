#include "level/scenery/collage.h"

#include "engine/system/time.h"

namespace fp {
namespace {

struct Pose {
  Vec2 offset;
  float angle = 0, scale = 1, alpha = 1;
};

Pose PoseNow(const Stamp& stamp) {
  if (stamp.motion == Motion::Still) return {};
  // Its place sets each stamp's clock, so that neighbours do not move in step.
  const double time = Time::Now() + 1000 + stamp.position.x * 0.37 + stamp.position.y * 0.11;
  const auto wave = [time](double speed) { return static_cast<float>(std::sin(time * speed)); };
  const auto cycle = [time](double seconds) {
    return static_cast<float>(std::fmod(time, seconds) / seconds);
  };
  switch (stamp.motion) {
    case Motion::Still:
      break;
    case Motion::Sway:
      return {.angle = 1.3f * wave(1.3)};
    case Motion::Spin:
      return {.angle = -360 * cycle(12)};
    case Motion::Bob:
      return {.offset = {0, 3 * wave(1.5)}};
    case Motion::Drift:
      return {.offset = {40 * wave(0.12), 0}};
    case Motion::Pulse:
      return {.alpha = 0.75f + 0.25f * wave(1.7)};
    case Motion::Twinkle:
      return {.scale = 0.8f + 0.2f * wave(2.1), .alpha = 0.6f + 0.4f * wave(2.1)};
    case Motion::Hover:
      return {.offset = {26 * wave(0.5), 18 * wave(0.8)}, .alpha = 0.6f + 0.4f * wave(1.9)};
    case Motion::Fall: {
      const float fallen = cycle(7);
      return {.offset = {18 * wave(1.1), 110 - 220 * fallen},
              .angle = 50 * wave(1.4),
              .alpha = std::min(1.f, 2 * std::sin(kPi * fallen))};
    }
  }
  return {};
}

}  // namespace

Stamp Stamp::Sized(Vec2 size) const {
  Stamp sized = *this;
  sized.scale = size / sprite->size;
  return sized;
}

Stamp Stamp::Moving(Motion how) const {
  Stamp moving = *this;
  moving.motion = how;
  return moving;
}

Stamp SceneryStamp(std::string_view name, Vec2 position, float scale, Color color) {
  return {Sprite("Scenery/" + std::string(name)), position, {scale, scale}, color};
}

Stamp FlatStamp(const Rect& rect, Color color) {
  // The middle of the disc is on the page of the other pieces, so it needs no draw call of its own.
  const Sprite solid = Sprite("Scenery/disc").Cropped({{0.4f, 0.4f}, {0.6f, 0.6f}});
  return Stamp{solid.WithPivot({0.5f, 0.5f}), rect.Center(), {1, 1}, color}.Sized(rect.Size());
}

Color Lighter(Color color, float amount) { return Lerp(color, Rgb(0xfffff0, color.a), amount); }

Color Darker(Color color, float amount) {
  // Multiplying by itself deepens a colour where mixing in ink alone would turn it grey.
  return Lerp(color, (color * color * color * Rgb(0xb498c8)).WithAlpha(color.a), amount);
}

void PaintStamps(const Painter& painter, std::span<const Stamp> stamps) {
  for (const Stamp& stamp : stamps) {
    const Pose pose = PoseNow(stamp);
    Painter brush = painter.Within(Affine::From(
        stamp.position + pose.offset, stamp.angle + pose.angle, stamp.scale * pose.scale));
    brush.blend = stamp.blend;
    brush.Draw(stamp.sprite, stamp.sprite.Bounds(),
               stamp.color.WithAlpha(stamp.color.a * pose.alpha));
  }
}

}  // namespace fp
