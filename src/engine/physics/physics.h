// Questions to the colliders of the scene, in world units. They see every move made so far.
#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace fp {

struct LineHit {
  Ref<Collider> collider;
  Vec2 point;
};

class Physics {
 public:
  static constexpr float kGravity = -9.81f;
  static constexpr float kFixedStep = 1.f / 60;

  // The first collider on the way. One that the line starts in is passed over.
  static std::optional<LineHit> Linecast(Vec2 from, Vec2 to, Layers layers = Layers::All());
  // The colliders over a point, the one that has been running longest first.
  static std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, Layers layers = Layers::All());
  static Ref<Collider> OverlapPoint(Vec2 point, Layers layers = Layers::All());
  // Who would hear a press on this point.
  static Ref<PressListener> PressListenerAt(Vec2 point);

  // Reports now what the movers have entered. That happens in every frame by itself; call it at
  // the corners of a mover's way, and before taking one out of the scene.
  static void DetectTriggers();
};

}  // namespace fp
