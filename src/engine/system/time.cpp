/*
 * Advances the engine's time by one frame at a time and derives the wall clock from the machine's,
 * or from the frames alone once it is virtual.
 */
#include "engine/system/time.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace fp {
namespace {

std::atomic<bool> isVirtual = false;
// The whole reading of a virtual clock; otherwise what is added to the machine's.
std::atomic<double> offset = 0;

}  // namespace

void Time::BeginFrame(float seconds) {
  ++frame_;
  unscaledDelta_ = seconds;
  delta_ = seconds * scale;
  unscaledNow_ += unscaledDelta_;
  now_ += delta_;
  // The clock gets the unscaled length, so `scale` does not slow it.
  Clock::Tick(seconds);
}

double Clock::Now() {
  if (isVirtual) return offset;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(sinceEpoch).count() + offset;
}

std::string Clock::FormatLocal(const char* format, double time) {
  // Rounds down before 1970 as well: -0.5 becomes -1, where a plain cast would give 0.
  const auto seconds = static_cast<std::time_t>(std::floor(time));
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[128];
  // strftime returns 0 when the result does not fit, which gives an empty string.
  return {text, std::strftime(text, sizeof text, format, &local)};
}

void Clock::SetVirtual(double now) {
  offset = now;
  isVirtual = true;
}

void Clock::Shift(double seconds) { offset += seconds; }

void Clock::Tick(double seconds) {
  if (isVirtual) offset += seconds;
}

}  // namespace fp
