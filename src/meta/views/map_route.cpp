#include "meta/views/map_route.h"

#include <algorithm>
#include <numeric>

#include "engine/math/random.h"

namespace fp {
namespace {

// All bends have one shape, so that each leaves in the direction in which the next sets out.
constexpr float kSwing = 0.37f;           // how far it swings out, over its height
constexpr float kLengthToHeight = 1.28f;  // of a bend of that shape
constexpr float kUsualHeight = 460;       // keeps the road clear of the side buttons

// Along the road.
constexpr float kLevelSpacing = 134;
constexpr float kBridgeRoom = 152;  // from a river to the nearest level
constexpr float kStep = 2;

constexpr int kMostLevelsBetweenRivers = 18;
constexpr float kFirstRiver = 200;
constexpr float kLastBendHeight = 300;
constexpr float kRoomAtTop = 1100;

}  // namespace

Vec2 Bend::At(float t) const {
  return {side * kSwing * height * std::sin(kPi * t), bottom + height * t};
}

float Bend::Heading() const { return Degrees(std::atan2(1.f, side * kSwing * kPi)); }

float Bend::RiverAt(float x) const {
  // It turns to meet the road nearly square, and meanders away on both sides.
  return bottom - side * (46 * std::tanh(x / 75) + 17 * std::sin(x / 72));
}

Vec2 Bend::Hollow() const { return {-side * 128, bottom + height * (bridge ? 0.62f : 0.5f)}; }

MapRoute::MapRoute(std::span<const int> levelsPerChapter) {
  bends_.push_back({.bottom = kFirstRiver - kUsualHeight, .height = kUsualHeight, .ordinal = -1});
  int chapter = 0;
  for (const int levels : levelsPerChapter) {
    ++chapter;
    const int reaches = (levels - 1) / kMostLevelsBetweenRivers + 1;
    for (int reach = 0; reach < reaches; ++reach) AddReach(chapter, (levels + reach) / reaches);
  }
  height_ = bends_.back().Top() + kRoomAtTop;
  AddBend(kLastBendHeight, chapter, true);
  end_ = bends_.back().At(1);
  while (bends_.back().bottom < height_) {
    AddBend(kUsualHeight, chapter, false);
    bends_.back().ordinal = -1;
  }
}

void MapRoute::AddBend(float height, int chapter, bool bridge) {
  const Bend last = bends_.back();
  const int ordinal = last.chapter == chapter ? last.ordinal + 1 : 0;
  bends_.push_back({last.Top(), height, -last.side, chapter, ordinal, bridge});
}

void MapRoute::AddReach(int chapter, int levels) {
  const float height = ((levels - 1) * kLevelSpacing + 2 * kBridgeRoom) / kLengthToHeight;
  RandomStream random(bends_.size());
  std::vector<float> shares(static_cast<size_t>(std::ceil(height / kUsualHeight)));
  for (float& share : shares) share = random.Between(0.86f, 1.14f);
  const float total = std::accumulate(shares.begin(), shares.end(), 0.f);

  float untilLevel = kBridgeRoom;
  for (size_t i = 0; i < shares.size(); ++i) {
    AddBend(height * shares[i] / total, chapter, i == 0);
    const Bend& bend = bends_.back();
    const int steps = static_cast<int>(bend.height / kStep);
    for (int step = 1; step <= steps && levels > 0; ++step) {
      const Vec2 point = bend.At(1.f * step / steps);
      untilLevel -= Distance(bend.At((step - 1.f) / steps), point);
      if (untilLevel > 0) continue;
      levels_.push_back(point);
      untilLevel += kLevelSpacing;
      --levels;
    }
  }
}

int MapRoute::BendAt(float y) const {
  const auto above = std::ranges::upper_bound(bends_, y, {}, &Bend::bottom);
  return std::max(0, static_cast<int>(above - bends_.begin()) - 1);
}

float MapRoute::DistanceToRoad(Vec2 point) const {
  constexpr float kLook = 160, kStride = 20;
  float nearest = Length({kLook, kUsualHeight});
  for (float y = point.y - kLook; y <= point.y + kLook; y += kStride) {
    const Bend& bend = bends_[BendAt(y)];
    nearest = std::min(nearest, Distance(point, bend.At((y - bend.bottom) / bend.height)));
  }
  return nearest;
}

}  // namespace fp
