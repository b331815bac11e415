/*
 * Flattens the tree of game objects into a list of what is on the screen, and draws that list.
 * Gather walks down from the roots, handing each object's placement on to its children, and keeps
 * the visuals that are not wholly clipped away; the result is then sorted by layer and order. The
 * items point at live visuals, so a list must be used before the scene changes.
 */
#include "engine/render/stage.h"

#include "engine/render/camera.h"
#include "engine/system/device.h"
#include "engine/system/log.h"

namespace fp {
namespace {

// Items are large, so keys are sorted in their place.
std::vector<Stage::Item> InDrawingOrder(const std::vector<Stage::Item>& items) {
  std::vector<std::pair<int64_t, const Stage::Item*>> keys;
  keys.reserve(items.size());
  for (const Stage::Item& item : items) {
    const Placement& placement = item.placement;
    // Added rather than combined with "or", so that a negative order works: layer 2 with order -1
    // falls just below layer 2 with order 0, and still above layer 1.
    keys.emplace_back((static_cast<int64_t>(placement.layer) << 32) + placement.order, &item);
  }
  // Stable, so equal keys keep the order of the walk: parents before children, earlier siblings
  // first.
  std::ranges::stable_sort(keys, {}, [](const auto& key) { return key.first; });
  std::vector<Stage::Item> sorted;
  sorted.reserve(items.size());
  for (const auto& [key, item] : keys) sorted.push_back(*item);
  return sorted;
}

}  // namespace

bool Stage::Item::Covers(Vec2 screenPoint) const {
  // These bounds are an upright box, too large for a turned visual, so the point is also tested in
  // the object's own coordinates.
  if (!bounds.Contains(screenPoint)) return false;
  const auto own = visual->Bounds();
  // The slack forgives the rounding of the round trip, at the very edge of a mask.
  return own && own->Grown(0.01f).Contains(toScreen.Inverse() * screenPoint);
}

std::vector<Stage::Item> Stage::Visible() {
  std::vector<GameObject*> roots;
  for (const auto& root : GameObject::Root().children_) {
    const auto view = root->visuals_.empty() ? nullptr : root->Get<CameraView>();
    if (!view || !view->offStage) roots.push_back(root.get());
  }
  return Gather(roots);
}

std::vector<Stage::Item> Stage::Visible(GameObject& root) { return Gather({&root}); }

std::vector<Stage::Item> Stage::Gather(const std::vector<GameObject*>& roots) {
  const Placement world{Camera::WorldToScreenOf(Camera::Main()), {{0, 0}, Screen::Size()}};
  std::vector<Item> items;
  items.reserve(512);
  for (GameObject* root : roots) {
    if (root->active_) Gather(*root, world, items);
  }
  return InDrawingOrder(items);
}

// The placement is passed by value: changes reach the object's descendants but not its siblings.
void Stage::Gather(GameObject& object, Placement placement, std::vector<Item>& items) {
  if (object.visuals_.empty() && object.children_.empty()) return;
  placement.opacity *= object.opacity;
  // All visuals adjust the placement before any is listed, so their order on the object does not
  // decide which of them a clip or opacity affects.
  for (Visual* visual : object.visuals_) {
    if (visual->IsEnabled()) visual->Adjust(placement);
  }
  // Children inherit the clip, so the whole branch is out of sight.
  if (placement.clip.IsEmpty()) return;
  const Affine toScreen = placement.worldToScreen * object.ToWorld();

  for (Visual* visual : object.visuals_) {
    const auto own = visual->IsEnabled() ? visual->Bounds() : std::nullopt;
    if (!own) continue;
    const Rect bounds = toScreen.Bounds(*own).Intersection(placement.clip);
    if (bounds.IsEmpty()) continue;
    items.push_back({visual, placement, toScreen, bounds});
    // Only this item gets the visual's own order; the children go on with the inherited one.
    items.back().placement.order = visual->sortingOrder.value_or(placement.order);
  }

  if (object.heightIndex_) {
    // The clip is brought into the object's coordinates, where its children's heights are
    // compared.
    const Rect view = toScreen.Inverse().Bounds(placement.clip);
    std::vector<GameObject*> near;
    object.ChildrenBetween(view.min.y, view.max.y, near);
    for (GameObject* child : near) {
      if (child->active_) Gather(*child, placement, items);
    }
  } else {
    for (const auto& child : object.children_) {
      if (child->active_) Gather(*child, placement, items);
    }
  }
}

void Stage::Draw(const std::vector<Item>& items, DrawList& list) {
  for (const Item& item : items) {
    // Skipped here and not in Gather, so Visible still returns fully transparent items.
    if (item.placement.opacity <= 0) continue;
    Guarded([&] {
      item.visual->Draw(
          {&list, item.toScreen, item.placement.clip, kWhite.WithAlpha(item.placement.opacity)});
    });
  }
}

Affine Stage::WorldToScreen(const GameObject& object) {
  // The nearest camera view among the parents decides; without one, it is the main camera.
  const auto view = object.GetInParents<CameraView>();
  return Camera::WorldToScreenOf(view ? view->camera : Camera::Main());
}

Vec2 Stage::ScreenPosition(const GameObject& object) {
  return WorldToScreen(object) * object.Position();
}

Rect Stage::ScreenRect(const GameObject& object) {
  return (WorldToScreen(object) * object.ToWorld()).Bounds(object.LocalRect());
}

}  // namespace fp
