/*
 * Reports changes of colliders and rigidbodies to the physics world. Apart from joining and
 * leaving, a change only marks the collider, and the world reads its new state later.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace fp {

void Collider::OnEnable() {
  gameObject().WatchMoves();
  PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }

void Collider::OnMoved() {
  if (presence_) PhysicsWorld::Get().Note(*presence_);
}

void Collider::Rebuild() {
  if (!presence_) return;
  presence_->outdated = true;
  PhysicsWorld::Get().Note(*presence_);
}

void Rigidbody::SetType(Type type) {
  // The exchange returns the old type, so setting the same one again rebuilds nothing.
  if (std::exchange(type_, type) != type) RebuildCollider();
}

void Rigidbody::RebuildCollider() {
  if (const auto collider = gameObject().GetInChildren<Collider>()) collider->Rebuild();
}

}  // namespace fp
