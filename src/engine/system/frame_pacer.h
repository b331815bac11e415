// Keeps real time to the device's frame rate by sleeping.
#pragma once

#include <chrono>

namespace fp {

class FramePacer {
 public:
  // Sleeps until the next frame is due and gives its length in seconds. A stall counts as one
  // slow frame, so the game does not leap ahead after it.
  float Wait();

 private:
  using RealClock = std::chrono::steady_clock;

  RealClock::time_point due_ = RealClock::now();
};

}  // namespace fp
