// The simulation behind the colliders. Only this folder includes it.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics.h"

class b2Body;
class b2World;

namespace fp {

// A running collider as the simulation knows it.
struct Collider::Presence {
  Ref<Collider> collider;
  uint64_t serial = 0;  // puts colliders in an order that is the same in every run
  b2Body* body = nullptr;
  Ref<Rigidbody> rigidbody;
  Vec2 center, size;  // in the world, as last read from the object
  Vec2 sweptTo;
  std::vector<Ref<Collider>> touching;
  bool outdated = true;  // the body must be made anew
  bool noted = false;
};

class PhysicsWorld {
 public:
  using Presence = Collider::Presence;

  static PhysicsWorld& Get();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // It is looked at again before the next step or question.
  void Note(Presence& presence);

  std::optional<LineHit> Linecast(Vec2 from, Vec2 to, Layers layers);
  // What a round of `radius` covers on its way, in the order of meeting.
  std::vector<Ref<Collider>> Sweep(Vec2 from, Vec2 to, float radius, Layers layers);
  void DetectTriggers();

 private:
  PhysicsWorld();

  void RunFrame();
  void DispatchPointer();
  void Simulate();
  void CatchUp();
  void Build(Presence& presence);
  void Unbuild(Presence& presence);

  std::unique_ptr<b2World> world_;
  std::vector<Ref<Collider>> noted_;
  std::vector<Presence*> movers_;
  Ref<PressListener> pressed_;
  uint64_t lastSerial_ = 0;
  float unsimulated_ = 0;  // seconds left over from the last fixed step
  bool changed_ = false;
};

}  // namespace fp
