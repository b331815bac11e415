#include "monkey/targets.h"

#include <algorithm>
#include <ranges>

#include "board/ready_bubble_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"
#include "engine/system/device.h"
#include "engine/ui/pointer_target.h"
#include "level/game_scene.h"

namespace fp::monkey {
namespace {

// Fractions of a target's rectangle.
constexpr Vec2 kSpots[] = {{0.5f, 0.5f}, {0.1f, 0.1f}, {0.9f, 0.9f}, {0.1f, 0.9f}, {0.9f, 0.1f}};

std::vector<Ref<GameObject>> WorldTargets() {
  std::vector<Ref<GameObject>> objects;
  if (!GameScene::Instance) return objects;
  objects.push_back(ReadyBubbleController::Instance->gameObject());
  for (const FZDownBorder& bucket : GameScene::Instance->Buckets()) objects.push_back(bucket.skill);
  for (Component& component : Camera::Main()->gameObject().GetAllInChildren<Component>()) {
    if (dynamic_cast<PressListener*>(&component)) objects.push_back(component.gameObject());
  }
  return objects;
}

}  // namespace

std::vector<Target> FindTargets() {
  std::vector<Stage::Item> items = Stage::Visible();
  std::erase_if(items, [](const auto& item) { return !dynamic_cast<PointerTarget*>(item.visual); });
  const Rect screen{{0, 0}, Screen::Size()};
  const auto isOpen = [&](Vec2 point, size_t firstAbove) {
    return screen.Contains(point) &&
           std::ranges::none_of(items | std::views::drop(firstAbove),
                                [&](const Stage::Item& item) { return item.Covers(point); });
  };

  std::vector<Target> targets;
  for (size_t i = 0; i < items.size(); ++i) {
    for (const Vec2& spot : kSpots) {
      const Vec2 point = items[i].bounds.At(spot);
      if (!isOpen(point, i + 1)) continue;
      targets.push_back({items[i].visual->gameObject().Path(), point});
      break;
    }
  }
  for (const GameObject& object : WorldTargets()) {
    const Vec2 point = Stage::ScreenPosition(object);
    if (object.IsActive() && isOpen(point, 0)) targets.push_back({object.Path(), point});
  }
  return targets;
}

}  // namespace fp::monkey
