/*
 * Builds taps and timed waits from the virtual calls of `Controls`, so each implementation decides
 * how a frame passes.
 */
#include "drive/controls.h"

#include "engine/engine.h"
#include "engine/system/time.h"

namespace fp::drive {

void Controls::Tap(Vec2 point) {
  Press(point);
  Release(point);
}

bool Controls::RunUntil(const std::function<bool()>& done, float seconds) {
  const double end = Time::UnscaledNow() + seconds;
  while (!done()) {
    // The slack counts a clock just short of the end as there, which spares an extra frame.
    if (Time::UnscaledNow() + Time::kSlack >= end || Engine::QuitRequested()) return false;
    Step();
  }
  return true;
}

void Controls::RunFor(float seconds) {
  RunUntil([] { return false; }, seconds);
}

}  // namespace fp::drive
