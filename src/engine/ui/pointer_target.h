// How the pointer reaches the canvas.
#pragma once

#include "engine/render/renderer.h"

namespace fp {

struct PointerEvent {
  Vec2 position;  // on the screen
  Vec2 delta;
  Vec2 pressPosition;
};

// Takes the presses on its object's rectangle when it is the topmost target there, and keeps them
// from everything below, the world included. A plain PointerTarget is a mask.
//
// Every target of the object hears the press. A drag or the wheel goes to the nearest object, from
// there upwards, with a target that wants it; a drag that does so cancels the click.
class PointerTarget : public Visual {
 public:
  std::optional<Rect> Bounds() const override { return gameObject().LocalRect().Grown(padding); }

  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every press: at the release, or when an ancestor takes the press over as a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

  virtual bool WantsDrag() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  virtual bool WantsWheel() const { return false; }
  virtual void OnWheel(float /*notches*/) {}

  float padding = 0;  // how far beyond the rectangle it still takes a press

 protected:
  // A screen point in the coordinates of `object`.
  static Vec2 ToLocal(const GameObject& object, Vec2 screenPoint);
};

// Hands the pointer to the targets. That happens without any such component; one in the scene is
// the switch for it, and while that is disabled the targets block presses but hear nothing.
class EventSystem : public Component {
 public:
  // The object that a press here would go to.
  static Ref<GameObject> TargetAt(Vec2 screenPoint);
  // The object that took the last press; none when that went to the world.
  static Ref<GameObject> Selected();

 private:
  friend class Engine;
  static void Dispatch();
  void Awake() override;
};

}  // namespace fp
