/*
 * Passes questions about the scene on to the one physics world, and builds the point and press
 * queries on its sweep.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace fp {

std::optional<LineHit> Physics::Linecast(Vec2 from, Vec2 to, Layers layers) {
  return PhysicsWorld::Get().Linecast(from, to, layers);
}

std::vector<Ref<Collider>> Physics::OverlapPointAll(Vec2 point, Layers layers) {
  // A sweep of no length gives all colliders the same place on the way, so their serial numbers
  // alone decide the order.
  return PhysicsWorld::Get().Sweep(point, point, 0, layers);
}

Ref<Collider> Physics::OverlapPoint(Vec2 point, Layers layers) {
  const auto colliders = OverlapPointAll(point, layers);
  return colliders.empty() ? nullptr : colliders.front();
}

Ref<PressListener> Physics::PressListenerAt(Vec2 point) {
  // A collider with no listener on or above it does not block the press; the next one is tried.
  for (const Ref<Collider>& collider : OverlapPointAll(point)) {
    if (const auto listener = collider->gameObject().GetInParents<PressListener>()) return listener;
  }
  return {};
}

void Physics::DetectTriggers() { PhysicsWorld::Get().DetectTriggers(); }

}  // namespace fp
