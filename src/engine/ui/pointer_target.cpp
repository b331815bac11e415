/*
 * Turns the raw pointer state into calls on the targets. Dispatch records a new press in `press`,
 * which Drag and Release read and change until the release clears it. Events reach targets through
 * Tell, which relies on TargetsOf to leave out stopped or doomed ones. A press is handled first,
 * then movement, then the release.
 */
#include "engine/ui/pointer_target.h"

#include <ranges>

#include "engine/render/stage.h"
#include "engine/system/device.h"
#include "engine/system/input.h"
#include "engine/system/log.h"

namespace fp {
namespace {

// Canvas units that the pointer may stray before a press becomes a drag.
constexpr float kDragThreshold = 12;

struct Press {
  Ref<GameObject> pressed;  // until it has heard OnPointerUp
  Ref<GameObject> dragged;
  Vec2 position;
  Rect bounds;  // of the target before it squashed under the press
};

Ref<EventSystem> theSwitch;
Ref<GameObject> selected;
Press press;

std::optional<Stage::Item> TopmostTarget(Vec2 point) {
  const std::vector<Stage::Item> items = Stage::Visible();
  for (const Stage::Item& item : items | std::views::reverse) {
    if (dynamic_cast<PointerTarget*>(item.visual) && item.Covers(point)) return item;
  }
  return std::nullopt;
}

std::vector<Ref<PointerTarget>> TargetsOf(Ref<GameObject> object) {
  if (!object || (theSwitch && !theSwitch->IsRunning())) return {};
  auto targets = object->GetAll<PointerTarget>();
  std::erase_if(targets, [&](const Ref<PointerTarget>& target) {
    return !target->IsRunning() || target->IsDoomed();
  });
  return targets;
}

// The type identity keeps `event` out of deduction, so its type comes from the method pointer
// alone and a PointerEvent binds where a const reference is wanted.
template <class Event>
void Tell(Ref<GameObject> object, void (PointerTarget::*hear)(Event),
          std::type_identity_t<Event> event) {
  for (const auto& target : TargetsOf(object)) Guarded([&] { (*target.*hear)(event); });
}

Ref<GameObject> NearestThat(bool (PointerTarget::*wants)() const, Ref<GameObject> object) {
  for (; object; object = object->Parent()) {
    for (const auto& target : TargetsOf(object)) {
      if ((*target.*wants)()) return object;
    }
  }
  return {};
}

void Drag(const PointerEvent& event) {
  if (press.dragged) {
    if (event.delta != Vec2{}) Tell(press.dragged, &PointerTarget::OnDrag, event);
    return;
  }
  // The threshold grows with the canvas: at a scale of 2 it is 24 on the screen.
  if (Distance(event.position, press.position) < kDragThreshold * Screen::CanvasScale()) return;
  press.dragged = NearestThat(&PointerTarget::WantsDrag, press.pressed);
  if (!press.dragged) return;
  if (press.dragged != press.pressed) {
    // Emptying `pressed` here keeps Release from sending a second OnPointerUp or a click. An
    // object that drags itself stays pressed and can still be clicked.
    Tell(std::exchange(press.pressed, {}), &PointerTarget::OnPointerUp, event);
  }
  Tell(press.dragged, &PointerTarget::OnBeginDrag, event);
  // The movement that crossed the threshold counts at once, without waiting for the next one.
  Tell(press.dragged, &PointerTarget::OnDrag, event);
}

// Accepts a release inside the bounds saved at the press, even if the target has shrunk away from
// the point, as long as it is still the topmost target at their centre.
bool IsStillOnPressed(Vec2 point) {
  if (EventSystem::TargetAt(point) == press.pressed) return true;
  return press.bounds.Contains(point) &&
         EventSystem::TargetAt(press.bounds.Center()) == press.pressed;
}

// A pointer that has not strayed taps what it pressed, even should that have moved on beneath it,
// as a control does while its window slides in. Only something that has covered it since keeps it
// from the tap.
bool IsTapOnPressed(Vec2 point) {
  return !press.dragged &&
         Distance(point, press.position) < kDragThreshold * Screen::CanvasScale() &&
         EventSystem::TargetAt(Stage::ScreenRect(*press.pressed).Center()) == press.pressed;
}

void Release(const PointerEvent& event) {
  // Decided before OnPointerUp is told, since a handler may move, hide or resize the object.
  const bool clicked =
      press.pressed && (IsStillOnPressed(event.position) || IsTapOnPressed(event.position));
  Tell(press.pressed, &PointerTarget::OnPointerUp, event);
  if (clicked) Tell(press.pressed, &PointerTarget::OnPointerClick, event);
  Tell(press.dragged, &PointerTarget::OnEndDrag, event);
  press = {};
}

}  // namespace

Vec2 PointerTarget::ToLocal(const GameObject& object, Vec2 screenPoint) {
  return (Stage::WorldToScreen(object) * object.ToWorld()).Inverse() * screenPoint;
}

void EventSystem::Awake() { theSwitch = *this; }

Ref<GameObject> EventSystem::TargetAt(Vec2 screenPoint) {
  const auto item = TopmostTarget(screenPoint);
  return item ? &item->visual->gameObject() : nullptr;
}

Ref<GameObject> EventSystem::Selected() { return selected; }

void EventSystem::Dispatch() {
  const PointerState& pointer = Input::RawPointer();
  if (pointer.pressed) {
    press = {.position = pointer.position};
    if (const auto item = TopmostTarget(pointer.position)) {
      press.pressed = item->visual->gameObject();
      press.bounds = item->bounds;
      Input::TakePress();
    }
    // A press that hits no target clears the selection, which also makes a focused InputField end
    // its edit.
    selected = press.pressed;
  }

  const PointerEvent event{pointer.position, pointer.delta, press.position};
  // A press and release in the same frame skip Drag but can still give down, up and click.
  if (pointer.pressed) {
    Tell(press.pressed, &PointerTarget::OnPointerDown, event);
  } else if (pointer.held || pointer.released) {
    Drag(event);
  }
  if (pointer.released) Release(event);

  if (Input::Wheel() != 0) {
    Tell(NearestThat(&PointerTarget::WantsWheel, TargetAt(pointer.position)),
         &PointerTarget::OnWheel, Input::Wheel());
  }
}

}  // namespace fp
