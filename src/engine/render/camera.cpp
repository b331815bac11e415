/*
 * Keeps track of the main camera and builds the transform from world units to screen pixels.
 */
#include "engine/render/camera.h"

#include "engine/render/sprite.h"
#include "engine/system/device.h"

namespace fp {
namespace {

Ref<Camera> mainCamera;

// A canvas 1080 high with 100 units to the world unit gives 5.4.
float StartingSize() { return Screen::CanvasSize().y / 2 / kPixelsPerUnit; }

}  // namespace

Camera::Camera(Role role) : orthographicSize(StartingSize()), role_(role) {}

void Camera::OnEnable() {
  // The main camera enabled last wins.
  if (role_ == Role::Main) mainCamera = *this;
}

Ref<Camera> Camera::Main() { return mainCamera; }

Affine Camera::WorldToScreenOf(Ref<Camera> camera) {
  const Affine eye =
      camera ? Affine::From(camera->gameObject().Position()) * camera->sway : Affine();
  const float pixelsPerUnit =
      Screen::Size().y / 2 / (camera ? camera->orthographicSize : StartingSize());
  // Read from the right: undoes the camera's pose, then scales to pixels and moves the view's
  // centre to the middle of the screen.
  return Affine::From(Screen::Size() / 2.f, 0, Vec2(pixelsPerUnit)) * eye.Inverse();
}

}  // namespace fp
