// Where a shot goes: from the launcher, off the side walls, to the cell it lands in. Tracing a path
// changes nothing in the level.
#pragma once

#include <vector>

#include "board/bubble_obj.h"

namespace fp {

class AimPath {
 public:
  // Values of ShootType.
  static constexpr int kAtBubble = 1, kAtTopWall = 2, kArrow = 4;

  // Aims the queue's first bubble at a point of the screen. False, with no path, when that is too
  // flat or points downwards.
  bool AimAt(Vec2 screenPoint);
  // The path leads somewhere: to a cell, or for the arrow to a wall.
  bool IsComplete() const;

  // One ray. True when the aim goes on: it ended on a side wall, or met nothing.
  bool RaycastHit(Vec2 start, Vec2 end, Vec2 normalized);
  // The arrow's ray, which only walls stop. True when it met nothing.
  bool RaycastHitByProp2(Vec2 start, Vec2 end, Vec2 normalized);
  // Choose the landing cell: beside the bubble that was hit, or in row 0.
  void Collision(const BubbleObj& obj, Vec2 hitPoint);
  void CollisionTop(Vec2 hitPoint);

  Point endPoint;             // kNoPoint when there is no room to land
  std::vector<Vec2> movePos;  // the launcher, each wall point, the landing cell
  Vec2 endNormalized;         // the direction of the last ray
  Vec2 hitPos;                // where that ray ended
  RememberedBubble hitBubble;
  int ShootType = 0;

 private:
  void Bounce(Vec2 direction);
  void LandInNearest(const std::vector<Point>& cells, Vec2 hitPoint);
};

}  // namespace fp
