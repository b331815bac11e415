#include "engine/system/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/system/device.h"

namespace fp {
namespace {

constexpr float kLongestFrame = 0.1f;

}  // namespace

float FramePacer::Wait() {
  using namespace std::chrono_literals;
  const auto period = RealClock::duration(1s) / std::max(Device::targetFrameRate, 1);
  // Time that has been lost is not made up for.
  const auto last = std::exchange(due_, std::max(due_ + period, RealClock::now()));
  std::this_thread::sleep_until(due_);
  const std::chrono::duration<float> length = due_ - last;
  return std::min(length.count(), kLongestFrame);
}

}  // namespace fp
