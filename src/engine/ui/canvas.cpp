/*
 * Changes the placement that drawing uses: a canvas its sorting, a screen canvas also its camera,
 * and a clip its visible area.
 */
#include "engine/ui/canvas.h"

#include "engine/system/device.h"

namespace fp {

void Canvas::Adjust(Placement& placement) {
  if (!overrideSorting) return;
  placement.layer = sortingLayer;
  placement.order = sortingOrder.value_or(0);
}

void ScreenCanvas::Adjust(Placement& placement) {
  Fit();
  Canvas::Adjust(placement);
  placement.worldToScreen = Camera::WorldToScreenOf(camera);
}

void ScreenCanvas::Fit() {
  GameObject& object = gameObject();
  // World units per canvas unit. With a canvas scale of 2 and 100 pixels per world unit it is
  // 0.02; under a parent scaled by 0.5 the object then gets 0.04.
  const float worldScale = Screen::CanvasScale() / Camera::WorldToScreenOf(camera).x.x;
  const float parentScale = object.Parent() ? Length(object.Parent()->ToWorld().x) : 1;
  // Under a parent of scale 0 the old scale stays, which avoids dividing by zero.
  if (parentScale > 0) object.SetScale(worldScale / parentScale);
  object.SetSizeDelta(Screen::CanvasSize());
  object.SetPosition(camera ? camera->gameObject().Position() : Vec2{});
}

void ClipRect::Adjust(Placement& placement) {
  const Affine toScreen = placement.worldToScreen * gameObject().ToWorld();
  // Intersecting means that a nested clip can only narrow the outer one.
  placement.clip = placement.clip.Intersection(toScreen.Bounds(gameObject().LocalRect()));
}

}  // namespace fp
