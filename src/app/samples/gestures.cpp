/*
 * Turns touch input into changes of the object's transform. One component reacts to drag events
 * sent to it, while the others read the shared finger state once a frame, in LateUpdate.
 * SimpleMove splits its work: LateUpdate applies the drag and the next Update pulls the place back
 * within bounds.
 */
#include "app/samples/gestures.h"

#include "engine/render/stage.h"
#include "engine/system/input.h"
#include "engine/system/log.h"
#include "framework/ui/ui_manager.h"

namespace fp {
namespace {

// At a scale of 1.
constexpr float kFurthest = 50;
constexpr float kSmallestScale = 0.2f;
constexpr float kLargestScale = 1;

}  // namespace

void ModelRotate::OnDrag(const PointerEvent& event) {
  // The first event has nothing to be compared with, so it only records its position.
  const std::optional<Vec2> last = std::exchange(mousePos, event.position);
  if (last) gameObject().SetYaw(gameObject().Yaw() - (event.position.x - last->x) * rotateSpeed);
}

void SimpleMove::Update() {
  // The bound shrinks with the object: at a scale of 0.2 it is 10 either way.
  const float limit = kFurthest * std::abs(gameObject().Scale().x);
  const Vec2 place = gameObject().LocalPosition();
  gameObject().SetLocalPosition(
      {std::clamp(place.x, -limit, limit), std::clamp(place.y, -limit, limit)});
}

void SimpleMove::LateUpdate() {
  if (Input::IsPointerOnCanvas() || UIManager::GetNormalUICount() > 0) return;
  GameObject& object = gameObject();
  // The drag is measured on the screen, so the inverse transform converts it before it is added to
  // a world position.
  const Vec2 drag = Stage::WorldToScreen(object).Inverse().Vector(Input::Fingers().drag);
  object.SetPosition(object.Position() + drag).SetRotation(0).SetYaw(0);
}

void SimpleRotateScale::Update() { Log::Error("Dont use this script"); }

void SimpleRotateScaleRelative::LateUpdate() {
  GameObject& object = gameObject();
  const Gesture& fingers = Input::Fingers();
  const Vec2 center = Stage::WorldToScreen(object).Inverse() * fingers.center;
  if (fingers.pinch != 1) {
    // Scaling the distance to the fingers' centre by the same factor as the object keeps the point
    // under them in place: with the centre at 0, a position of 10 and a pinch of 0.5, it moves to
    // 5.
    object.SetPosition(Lerp(center, object.Position(), fingers.pinch));
    object.SetScale(object.Scale() * fingers.pinch);
  }
  if (object.Scale().x < kSmallestScale) object.SetScale(kSmallestScale);
  if (object.Scale().x >= kLargestScale) object.SetScale(kLargestScale);
}

}  // namespace fp
