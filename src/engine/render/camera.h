// A view of the world, centred on its object.
#pragma once

#include "engine/scene/component.h"

namespace fp {

class Camera : public Component {
 public:
  enum class Role { Main, Interface };

  // Starts at the size where a world unit is 100 canvas units.
  explicit Camera(Role role = Role::Main);

  // The camera that sees everything that is not under a screen canvas.
  static Ref<Camera> Main();
  // Through `camera`, or without one through a view of the starting size on the origin.
  static Affine WorldToScreenOf(Ref<Camera> camera);

  Vec2 WorldToScreen(Vec2 world) { return WorldToScreenOf(*this) * world; }
  Vec2 ScreenToWorld(Vec2 screen) { return WorldToScreenOf(*this).Inverse() * screen; }

  float orthographicSize;  // half the view's height in world units
  Affine sway;             // of the view, relative to its object

 private:
  void OnEnable() override;

  Role role_;
};

// What shows its object and everything below it through a camera of its own: the screen's
// canvases. The stage asks it which camera that is.
class CameraView {
 public:
  explicit CameraView(Ref<Camera> camera = {}) : camera(camera) {}
  virtual ~CameraView() = default;

  Ref<Camera> camera;     // none: a fixed view of the origin
  bool offStage = false;  // for a top-level view: left out of the game's own screen and pointer
};

}  // namespace fp
