// A call at a later engine time. Waiting costs nothing per frame.
#pragma once

#include <functional>

#include "engine/scene/ref.h"

namespace fp {

class Alarm {
 public:
  // Rings in the first frame that reaches the time, unless the owner's life has ended. Alarms for
  // one time ring in the order they were set; one set by a ringing alarm waits for the next frame.
  static void At(const Object& owner, double time, std::function<void()> ring);
  static void After(const Object& owner, float seconds, std::function<void()> ring);

 private:
  friend class Engine;
  static void RingDue();
  static void Clear();
};

}  // namespace fp
