// Where the map's road runs, and where the levels stand on it. Positions are canvas units from the
// middle of the map's bottom edge.
//
// The road is a chain of bends, to the right and the left in turn. Between two bends it runs
// straight through the middle; that is where rivers cross it.
#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace fp {

struct Bend {
  float Top() const { return bottom + height; }
  // The road, `t` of the way up the bend.
  Vec2 At(float t) const;
  // Of the road at the bend's start, in degrees.
  float Heading() const;
  // The height of the river's middle, for a bend that starts at a bridge.
  float RiverAt(float x) const;
  // The middle of the open ground that the road curves round.
  Vec2 Hollow() const;

  float bottom = 0, height = 0;
  float side = 1;   // 1 when it swings to the right, else -1
  int chapter = 1;  // counted from 1
  int ordinal = 0;  // within its chapter, from 0; -1 before the first river and past the road's end
  bool bridge = false;  // a river crosses at its start
};

class MapRoute {
 public:
  explicit MapRoute(std::span<const int> levelsPerChapter);

  // From the bottom up. The first and last reach beyond the map's ends.
  const std::vector<Bend>& Bends() const { return bends_; }
  // Entry i is level i + 1.
  const std::vector<Vec2>& Levels() const { return levels_; }
  float Height() const { return height_; }

  // Where the road ends, beyond the last level.
  Vec2 End() const { return end_; }

  // The index of the bend at a height; the nearest one beyond either end.
  int BendAt(float y) const;
  // Roughly how far a point is from the middle of the road.
  float DistanceToRoad(Vec2 point) const;

 private:
  void AddBend(float height, int chapter, bool bridge);
  // The road from one river to the next.
  void AddReach(int chapter, int levels);

  std::vector<Bend> bends_;
  std::vector<Vec2> levels_;
  Vec2 end_;
  float height_ = 0;
};

}  // namespace fp
