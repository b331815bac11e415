/*
 * Runs the game on in frames of equal length, or shifts the wall clock without running a frame.
 */
#include <stdexcept>

#include "drive/commands.h"
#include "engine/engine.h"
#include "engine/system/time.h"

namespace fp::drive {
namespace {

void Wait(Session& session, const Call& call, Json&) {
  const double seconds = call.Number(0);
  // Without DT a frame lasts a sixtieth of a second, whatever `frame` has set.
  const double frame = call.Text(1).empty() ? 1.0 / 60 : call.Number(1);
  if (seconds < 0 || frame <= 0) throw std::runtime_error("time only runs forwards");
  // The slack keeps a rounding error from adding a frame.
  const double frames = std::ceil(seconds / frame - 1e-6);
  // Part of a frame counts as a whole one: 0.105 s at 1/60 is 6.3 frames, so 7 are run.
  for (double done = 0; done < frames && !Engine::QuitRequested(); ++done) {
    session.Step(static_cast<float>(frame));
  }
}

void ShiftClock(Session&, const Call& call, Json&) { Clock::Shift(call.Number(0)); }

}  // namespace

std::vector<Command> TimeCommands() {
  return {
      {"wait S [DT]", "runs S seconds in frames of DT", Wait},
      {"clock S", "moves the wall clock by S seconds", ShiftClock},
  };
}

}  // namespace fp::drive
