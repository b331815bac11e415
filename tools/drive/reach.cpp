/*
 * Finds out where shots can land by trying aims on the game's own aim path, and fires by tapping
 * the screen. Directions are degrees around the launcher, with 0 to the right and 90 straight up.
 * Points are worked out in world units and turned into screen points for the aim path, the UI and
 * the pointer.
 */
#include "drive/reach.h"

#include <algorithm>
#include <map>

#include "board/box_obj.h"
#include "board/ready_bubble_controller.h"
#include "board/turn.h"
#include "board/tutorial.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_target.h"
#include "level/aim_path.h"
#include "level/game_scene.h"

namespace fp::drive {
namespace {

// Where along an aim the finger may go, in world units: past the swap circle, within the view.
constexpr float kFingerDistances[] = {2, 1.2f, 2.8f};

Vec2 Launcher() { return ReadyBubbleController::Instance->Ready1Parent->Position(); }

Vec2 Along(float degrees, float distance) { return Launcher() + Direction(degrees) * distance; }

// Anything that listens for presses here, in the world or in the UI, could take the tap meant for
// the launcher.
bool IsFree(Vec2 point) {
  return !Physics::PressListenerAt(point) &&
         !EventSystem::TargetAt(Camera::Main()->WorldToScreen(point));
}

bool IsEasier(const Landing& a, const Landing& b) {
  return a.bounces != b.bounces ? a.bounces < b.bounces : a.width > b.width;
}

}  // namespace

std::vector<Landing> FindLandings(float step) {
  std::vector<Landing> ranges;
  AimPath path;
  // Multiplying instead of adding up keeps rounding errors from growing over the sweep.
  for (int n = 0; n * step < 180; ++n) {
    const float degrees = n * step;
    path.AimAt(ScreenPointAlong(degrees));
    const bool lands = path.IsComplete() && path.ShootType != AimPath::kArrow;
    const Point cell = lands ? path.endPoint : kNoPoint;
    // The first and last points of the path are not bounces.
    const int bounces = std::ssize(path.movePos) - 2;
    // Aims that land nowhere form ranges too, so that they part the ranges on either side of them;
    // they are dropped below.
    if (ranges.empty() || ranges.back().cell != cell || ranges.back().bounces != bounces) {
      ranges.push_back({cell, degrees, 0, bounces});
    }
    // The middle moves on with every second sample, so that it is always an aim that was tried.
    Landing& range = ranges.back();
    range.width += step;
    // For samples 100 to 104 the width is five steps, and 104 - 5 / 2 = 102 is the middle one.
    range.degrees = (n - std::lround(range.width / step) / 2) * step;
  }

  std::map<std::pair<int, int>, Landing> byCell;
  for (const Landing& range : ranges) {
    if (range.cell == kNoPoint) continue;
    // The first range for a cell goes in as it is. A later one replaces it if it has fewer
    // bounces, or as many and a greater width.
    Landing& best = byCell.try_emplace({range.cell.X, range.cell.Y}, range).first->second;
    if (IsEasier(range, best)) best = range;
  }
  std::vector<Landing> landings;
  for (const auto& [cell, landing] : byCell) landings.push_back(landing);
  return landings;
}

bool IsReadyToShoot() {
  const Ref<GameScene> scene = GameScene::Instance;
  return scene && Turn::Instance().AwaitsShot() && Tutorial::Allows(&Tutorial::shootBubble) &&
         ReadyBubbleController::Instance->ReadyBubble1;
}

Vec2 ScreenPointAlong(float degrees) {
  return Camera::Main()->WorldToScreen(Along(degrees, kFingerDistances[0]));
}

float DegreesTowards(Point cell) {
  const Vec2 way = GameManager::Instance->GetBox(cell)->gameObject().Position() - Launcher();
  return Degrees(std::atan2(way.y, way.x));
}

bool ShootAt(Controls& controls, float degrees) {
  for (const float distance : kFingerDistances) {
    if (!IsFree(Along(degrees, distance))) continue;
    const Ref<BubbleObj> shot = ReadyBubbleController::Instance->ReadyBubble1;
    controls.Tap(Camera::Main()->WorldToScreen(Along(degrees, distance)));
    // A shot has left when the launcher no longer holds the same bubble. Only the first free spot
    // is tapped, so a refused tap is not repeated further along.
    return ReadyBubbleController::Instance->ReadyBubble1 != shot;
  }
  return false;
}

}  // namespace fp::drive
