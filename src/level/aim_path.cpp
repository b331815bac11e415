/*
 * Traces a shot with line casts and leaves the result in fields that GameControl reads to draw the
 * line and launch. AimAt starts the path at the launcher, then casts one arrow ray or calls
 * Bounce, which repeats RaycastHit and mirrors the direction between rays. A hit on a bubble or
 * the top wall ends the path, and LandInNearest appends the place of the nearest free cell.
 * ShootType and endPoint can date from an earlier aim, so they count only once IsComplete accepts
 * the path.
 */
#include "level/aim_path.h"

#include <limits>

#include "board/box_obj.h"
#include "board/layers.h"
#include "board/ready_bubble_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace fp {
namespace {

// The aim has length 1, so its y is that sine: 0.31 is about 18 degrees above the horizontal, to
// either side.
constexpr float kFlattestAim = 0.31f;  // the sine of its angle
constexpr float kFirstRay = 30, kLaterRay = 20;
constexpr float kOffTheWall = 0.01f;
constexpr int kMostBounces = 4;

}  // namespace

bool AimPath::AimAt(Vec2 screenPoint) {
  const ReadyBubbleController& queue = ReadyBubbleController::Instance;
  const Vec2 launcher = queue.Ready1Parent->Position();
  const Vec2 direction = Normalized(Camera::Main()->ScreenToWorld(screenPoint) - launcher);
  hitBubble = {};
  movePos.clear();
  if (direction.y < kFlattestAim) return false;

  movePos.push_back(launcher);
  if (queue.ReadyBubble1 && queue.ReadyBubble1->GetProp(prop::kArrow)) {
    RaycastHitByProp2(launcher, launcher + direction * kFirstRay, direction);
  } else {
    Bounce(direction);
  }
  return true;
}

void AimPath::Bounce(Vec2 direction) {
  Vec2 start = movePos.back();
  // Five rays at most, so a path can hold four wall points before its landing.
  for (int bounces = 0; bounces <= kMostBounces; ++bounces) {
    const float length = bounces == 0 ? kFirstRay : kLaterRay;
    if (!RaycastHit(start, start + direction * length, direction)) return;
    direction.x = -direction.x;
    // A ray that began exactly on the wall could hit that same wall again.
    start = movePos.back() + direction * kOffTheWall;
  }
  // The last ray found no landing either. An empty path fails IsComplete, whatever endPoint and
  // ShootType still hold.
  movePos.clear();
}

bool AimPath::IsComplete() const {
  return movePos.size() >= 2 && (ShootType == kArrow || endPoint != kNoPoint);
}

bool AimPath::RaycastHit(Vec2 start, Vec2 end, Vec2 normalized) {
  endNormalized = normalized;
  const auto hit =
      Physics::Linecast(start, end, layer::kBubble | layer::kBorder | layer::kTopBorder);
  if (!hit) return true;
  if (hit->collider->Layer() == layer::kBorder) {
    movePos.push_back(hit->point);
    return true;
  }

  hitPos = hit->point;
  if (hit->collider->Layer() == layer::kBubble) {
    BubbleObj& bubble = hit->collider->gameObject().Parent()->Get<BubbleObj>();
    Collision(bubble, hitPos);
    hitBubble = bubble;
    ShootType = kAtBubble;
  } else {
    CollisionTop(hitPos);
    ShootType = kAtTopWall;
  }
  return false;
}

bool AimPath::RaycastHitByProp2(Vec2 start, Vec2 end, Vec2 normalized) {
  endNormalized = normalized;
  const auto hit = Physics::Linecast(start, end, layer::kBorder | layer::kTopBorder2);
  if (!hit) return true;
  ShootType = kArrow;
  hitPos = hit->point;
  movePos.push_back(hitPos);
  return false;
}

void AimPath::Collision(const BubbleObj& obj, Vec2 hitPoint) {
  LandInNearest(GameManager::GetAround(obj.point), hitPoint);
}

void AimPath::CollisionTop(Vec2 hitPoint) {
  std::vector<Point> topRow;
  for (int col = 0; col < GameManager::cols; ++col) topRow.push_back({0, col});
  LandInNearest(topRow, hitPoint);
}

void AimPath::LandInNearest(const std::vector<Point>& cells, Vec2 hitPoint) {
  const GameManager& board = GameManager::Instance;
  const auto placeOf = [&](Point cell) { return board.GetBox(cell)->gameObject().Position(); };
  endPoint = kNoPoint;
  float nearest = std::numeric_limits<float>::max();
  for (const Point cell : cells) {
    const Ref<BubbleObj> tenant = board.BubbleAt(cell);
    if (tenant && tenant->iAttributes != attribute::kAir) continue;
    // Strictly nearer, so of two cells at the same distance the earlier one in the list wins.
    if (const float distance = Distance(placeOf(cell), hitPoint); distance < nearest) {
      nearest = distance;
      endPoint = cell;
    }
  }
  // The path ends at the cell's box, not at hitPos. With no free cell nothing is added, and
  // endPoint stays kNoPoint.
  if (endPoint != kNoPoint) movePos.push_back(placeOf(endPoint));
}

}  // namespace fp
