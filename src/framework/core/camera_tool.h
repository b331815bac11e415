// Shakes one object at a time, in steps of the framework's timer.
#pragma once

#include "engine/scene/game_object.h"
#include "framework/core/timer.h"

namespace fp {

class CameraTool {
 public:
  // It lasts `intensity` times `time` seconds, and takes the place of a running shake.
  static void shake(GameObject& transform, float intensity, float time);

 private:
  static void Step();

  static constexpr float decay = 0.01f;  // seconds a step
  static inline float time = 0, dctime = 0;
  static inline float intensity = 0;
  static inline float nwintensity = 0;  // lost with each step
  static inline Vec2 oldpos;
  static inline Ref<GameObject> ts;
  static inline TimerHandle te;
  static inline bool _lock = true;  // no shake is running
};

}  // namespace fp
