#include "meta/views/map_pin.h"

#include <span>
#include <string>

#include "engine/math/affine.h"

namespace fp {
namespace {

// The outline of what the pin's picture covers, a little generous, around its pivot and in canvas
// units of the sprite "Map/witch_pin": its point, its round head and the hat that leans to the
// left.
constexpr Vec2 kOutline[] = {{0, -36},  {33, -10}, {47, 14},  {47, 42},  {33, 60},  {3, 87},
                             {-12, 95}, {-31, 97}, {-42, 93}, {-47, 33}, {-47, 14}, {-33, -10}};

// The avatar floats up from where it is put by as much as this, and comes back.
constexpr float kFloat = 14;
constexpr float kLeanStep = 5, kMostLean = 90;
// Only levels this near along the road can stand under the pin.
constexpr int kNeighbours = 3;

// Convex shapes overlap unless a line along a side of one of them keeps them apart.
bool Overlaps(std::span<const Vec2> shape, const Rect& box) {
  const Vec2 corners[] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
  const auto apart = [&](Vec2 axis) {
    const auto span = [&](std::span<const Vec2> points) {
      float low = HUGE_VALF, high = -HUGE_VALF;
      for (const Vec2& point : points) {
        const float along = point.x * axis.x + point.y * axis.y;
        low = std::min(low, along);
        high = std::max(high, along);
      }
      return std::pair{low, high};
    };
    const auto [low, high] = span(shape);
    const auto [boxLow, boxHigh] = span(corners);
    return high <= boxLow || boxHigh <= low;
  };
  if (apart({1, 0}) || apart({0, 1})) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    const Vec2 side = shape[(i + 1) % shape.size()] - shape[i];
    if (apart({-side.y, side.x})) return false;
  }
  return true;
}

int Digits(int level) { return static_cast<int>(std::to_string(level).size()); }

}  // namespace

PinPlacement::PinPlacement(const MapRoute& route, const std::array<Rect, 5>& numbers, float scale)
    : route_(route), numbers_(numbers), scale_(scale) {}

float PinPlacement::Lean(int level, float lift) const {
  // Towards the middle of the map first, away from the side buttons and the edges.
  const float inwards = route_.Levels().at(level - 1).x > 0 ? 1 : -1;
  for (float lean = 0; lean <= kMostLean; lean += kLeanStep) {
    for (const float side : {inwards, -inwards}) {
      if (IsClear(level, side * lean, lift)) return side * lean;
    }
  }
  return inwards * kMostLean;
}

bool PinPlacement::IsClear(int level, float lean, float lift) const {
  const std::vector<Vec2>& levels = route_.Levels();
  const Vec2 button = levels[level - 1];
  const Affine turn = Affine::From({}, lean);
  const int last = std::min<int>(level + kNeighbours, levels.size());
  for (const float rise : {0.f, kFloat / 2, kFloat}) {
    const Affine pin =
        Affine::From(button + turn * Vec2{0, lift} + Vec2{0, rise}, lean, {scale_, scale_});
    std::array<Vec2, std::size(kOutline)> shape;
    for (size_t i = 0; i < shape.size(); ++i) shape[i] = pin * kOutline[i];
    for (int other = std::max(1, level - kNeighbours); other <= last; ++other) {
      if (other == level) continue;
      const Rect& number = numbers_.at(Digits(other));
      const Vec2 place = levels[other - 1];
      if (Overlaps(shape, {place + number.min, place + number.max})) return false;
    }
  }
  return true;
}

}  // namespace fp
