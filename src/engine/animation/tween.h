// Tweens. One starts by itself with the next tween update, reads its start value when its delay
// ends, and dies with the life of the object it acts on (being switched off does not stop it).
//
//   tween::Scale(icon, 1.2f, 0.3f).Delay(0.1f).Eased(Ease::OutSine).OnComplete([this] { ... });
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/path.h"
#include "engine/render/renderer.h"

namespace fp {

// A handle that may be kept or dropped. An empty or finished one ignores everything.
class Tween {
 public:
  struct State;
  enum class Loop { Restart, Yoyo };
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

  Tween& Delay(float seconds);
  // Without it, OutQuad.
  Tween& Eased(Ease ease);
  // A sequence can only restart.
  Tween& Loops(int count, Loop loop = Loop::Restart);
  Tween& Unscaled();
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  // It also dies with this object: for callbacks that capture something other than the target.
  Tween& OwnedBy(const Object& owner);

  // For a sequence. Append adds a step after all others, Join one that starts with the last.
  Tween& Append(Tween step);
  Tween& Join(Tween step);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(std::function<void()> callback);

  bool IsActive() const;
  // Stops where it is, without completing.
  void Kill();

 private:
  friend class Engine;
  static void UpdateAll();
  static void Clear();
  template <class Change>
  Tween& Edit(Change change);

  std::weak_ptr<State> state_;
};

namespace tween {

// In the world, under the parent, and from the anchors.
Tween Move(GameObject& object, Vec2 to, float seconds);
Tween MoveX(GameObject& object, float to, float seconds);
Tween MoveY(GameObject& object, float to, float seconds);
Tween LocalMove(GameObject& object, Vec2 to, float seconds);
Tween LocalMoveX(GameObject& object, float to, float seconds);
Tween LocalMoveY(GameObject& object, float to, float seconds);
Tween AnchorMove(GameObject& object, Vec2 to, float seconds);

// From where the object is, through the points.
Tween FollowPath(GameObject& object, std::vector<Vec2> points, float seconds,
                 PathType type = PathType::Linear, int resolution = 10);
Tween FollowLocalPath(GameObject& object, std::vector<Vec2> points, float seconds,
                      PathType type = PathType::Linear, int resolution = 10);

Tween Scale(GameObject& object, Vec2 to, float seconds);
Tween Scale(GameObject& object, float to, float seconds);
// Through every degree in between: from 0 to 720 is two turns.
Tween Rotate(GameObject& object, float to, float seconds);
Tween Yaw(GameObject& object, float to, float seconds);

// The object's opacity, or one renderer's alpha.
Tween Fade(GameObject& object, float to, float seconds);
Tween Fade(Renderer& renderer, float to, float seconds);
Tween Tint(Renderer& renderer, Color to, float seconds);

Tween Value(const Object& owner, float from, float to, float seconds,
            std::function<void(float)> apply);
// Empty until steps are appended.
Tween Sequence(const Object& owner);

// Kills every tween that acts on `target` itself.
void KillAll(const Object& target);

}  // namespace tween
}  // namespace fp
