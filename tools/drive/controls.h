// A player's hold on the game: a finger, and the passing of frames. Points are the engine's:
// pixels from the bottom left.
#pragma once

#include <functional>

#include "engine/math/vector.h"

namespace fp::drive {

class Controls {
 public:
  // One frame.
  virtual void Step() = 0;
  // Each returns after the frame in which the game has seen it. While the pointer is down, Press
  // drags it.
  virtual void Press(Vec2 point) = 0;
  virtual void Release(Vec2 point) = 0;

  void Tap(Vec2 point);
  // False when `seconds` of game time pass first, or the game quits.
  bool RunUntil(const std::function<bool()>& done, float seconds);
  void RunFor(float seconds);

 protected:
  ~Controls() = default;
};

}  // namespace fp::drive
