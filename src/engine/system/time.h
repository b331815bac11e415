// Engine time, which moves with the frames, and the wall clock. Both count seconds.
#pragma once

#include <cstdint>
#include <string>

namespace fp {

class Time {
 public:
  // Since the start, at the beginning of this frame.
  static double Now() { return now_; }
  static double UnscaledNow() { return unscaledNow_; }
  static float Delta() { return delta_; }
  static float UnscaledDelta() { return unscaledDelta_; }
  static uint64_t Frame() { return frame_; }

  // Frame lengths are floats, so sixty sixtieths may fall this far short of a second.
  static constexpr double kSlack = 1e-6;

  static inline float scale = 1;

 private:
  friend class Engine;
  static void BeginFrame(float seconds);

  static inline double now_ = 0, unscaledNow_ = 0;
  static inline float delta_ = 0, unscaledDelta_ = 0;
  static inline uint64_t frame_ = 0;
};

// Safe to read from any thread.
class Clock {
 public:
  // Unix time.
  static double Now();
  // A Unix time as local time, in the notation of strftime.
  static std::string FormatLocal(const char* format, double time = Now());

  // From here on the clock leaves the machine's behind: it reads `now` and moves with the frames.
  static void SetVirtual(double now);
  // Jumps forwards or backwards.
  static void Shift(double seconds);

 private:
  friend class Time;
  static void Tick(double seconds);
};

}  // namespace fp
