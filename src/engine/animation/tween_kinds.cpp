// What tweens move. A tween only runs while its target lives, so it may hold a plain reference.
#include "engine/animation/tween_state.h"

namespace fp::tween {
namespace {

using State = Tween::State;
using GetPoint = Vec2 (GameObject::*)() const;
using SetPoint = GameObject& (GameObject::*)(Vec2);

// Ends on exactly `to`, which interpolation alone might miss by a rounding.
template <class Target, class Get, class Set, class Value>
Tween Towards(Target& target, Get get, Set set, Value to, float seconds) {
  // Works in two stages. The outer function runs when the delay is over and reads the start value;
  // the inner one it returns keeps that value and is called with each eased progress.
  // `std::invoke` lets `get` be a method, a data member or a lambda, and the type of `to` decides
  // what is interpolated.
  return State::Start(target, seconds, [=, &target] {
    return [=, &target, from = Value(std::invoke(get, target))](float t) {
      std::invoke(set, target, t == 1 ? to : Lerp(from, to, t));
    };
  });
}

Tween AlongAxis(GameObject& object, GetPoint get, SetPoint set, int axis, float to, float seconds) {
  const auto setAxis = [=](GameObject& moved, float value) {
    // Reads the point afresh each time and changes one coordinate, so that a tween of the other
    // axis can run on the same object at once.
    Vec2 point = (moved.*get)();
    point[axis] = value;
    (moved.*set)(point);
  };
  return Towards(
      object, [=](GameObject& moved) { return (moved.*get)()[axis]; }, setAxis, to, seconds);
}

Tween Through(GameObject& object, GetPoint get, SetPoint set, std::vector<Vec2> points,
              float seconds, PathType type, int resolution) {
  return State::Start(object, seconds, [=, &object]() mutable {
    // The start is only known now, so it is put in front here: points {B, C} become {here, B, C}.
    // This changes the captured list, hence `mutable`, and is right only because State calls
    // `begin` once.
    points.insert(points.begin(), (object.*get)());
    // The path is built once and kept in the function, so each update only looks up a place on it.
    return
        [=, &object, path = Path(points, type, resolution)](float t) { (object.*set)(path.At(t)); };
  });
}

}  // namespace

// Writes both coordinates, so it would overrule a MoveX or MoveY running on the same object, or be
// overruled by it, whichever is updated later.
Tween Move(GameObject& object, Vec2 to, float seconds) {
  return Towards(object, &GameObject::Position, &GameObject::SetPosition, to, seconds);
}

Tween MoveX(GameObject& object, float to, float seconds) {
  return AlongAxis(object, &GameObject::Position, &GameObject::SetPosition, 0, to, seconds);
}

Tween MoveY(GameObject& object, float to, float seconds) {
  return AlongAxis(object, &GameObject::Position, &GameObject::SetPosition, 1, to, seconds);
}

Tween LocalMove(GameObject& object, Vec2 to, float seconds) {
  return Towards(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, to, seconds);
}

Tween LocalMoveX(GameObject& object, float to, float seconds) {
  return AlongAxis(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, 0, to,
                   seconds);
}

Tween LocalMoveY(GameObject& object, float to, float seconds) {
  return AlongAxis(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, 1, to,
                   seconds);
}

Tween AnchorMove(GameObject& object, Vec2 to, float seconds) {
  return Towards(object, &GameObject::AnchoredPosition, &GameObject::SetAnchoredPosition, to,
                 seconds);
}

Tween FollowPath(GameObject& object, std::vector<Vec2> points, float seconds, PathType type,
                 int resolution) {
  return Through(object, &GameObject::Position, &GameObject::SetPosition, std::move(points),
                 seconds, type, resolution);
}

Tween FollowLocalPath(GameObject& object, std::vector<Vec2> points, float seconds, PathType type,
                      int resolution) {
  return Through(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition,
                 std::move(points), seconds, type, resolution);
}

Tween Scale(GameObject& object, Vec2 to, float seconds) {
  // Naming the type of the setter picks the one that takes a Vec2, as a template cannot deduce its
  // parameter from an overloaded name.
  return Towards(object, &GameObject::Scale, SetPoint{&GameObject::SetScale}, to, seconds);
}

Tween Scale(GameObject& object, float to, float seconds) {
  return Scale(object, {to, to}, seconds);
}

// Interpolates the plain number without seeking the shorter way round: from 350 to 10 it turns
// back through 340 degrees.
Tween Rotate(GameObject& object, float to, float seconds) {
  return Towards(object, &GameObject::Rotation, &GameObject::SetRotation, to, seconds);
}

Tween Yaw(GameObject& object, float to, float seconds) {
  return Towards(object, &GameObject::Yaw, &GameObject::SetYaw, to, seconds);
}

Tween Fade(GameObject& object, float to, float seconds) {
  // A pointer to a data member can be read through `std::invoke` but not assigned, so the setter
  // has to be a lambda.
  const auto set = [](GameObject& faded, float opacity) { faded.opacity = opacity; };
  return Towards(object, &GameObject::opacity, set, to, seconds);
}

Tween Fade(Renderer& renderer, float to, float seconds) {
  const auto get = [](Renderer& faded) { return faded.color.a; };
  // Leaves red, green and blue alone. Tint writes alpha as well, so of the two on one renderer the
  // one updated later decides the alpha.
  const auto set = [](Renderer& faded, float alpha) { faded.color.a = alpha; };
  return Towards(renderer, get, set, to, seconds);
}

Tween Tint(Renderer& renderer, Color to, float seconds) {
  const auto set = [](Renderer& tinted, Color color) { tinted.color = color; };
  return Towards(renderer, &Renderer::color, set, to, seconds);
}

Tween Value(const Object& owner, float from, float to, float seconds,
            std::function<void(float)> apply) {
  // The owner is neither read nor changed; it only lends the tween its life. `apply` is called
  // with values between `from` and `to`, and with exactly `to` when the progress is 1.
  const auto set = [apply](const Object&, float value) { apply(value); };
  return Towards(
      owner, [from](const Object&) { return from; }, set, to, seconds);
}

// Without a `begin` it shows nothing itself and only seeks its steps. The length of 0 grows as
// steps are added; a sequence left empty completes at its first update.
Tween Sequence(const Object& owner) { return State::Start(owner, 0, {}); }

}  // namespace fp::tween
