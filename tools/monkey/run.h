// One run of the random player: a phone and a player's progress made up from a seed, and a few
// launches of the game on them. The same settings play the same run again.
#pragma once

#include "monkey/monkey.h"

namespace fp::monkey {

struct RunSettings {
  uint64_t seed = 1;
  float minutes = 5;  // of game time, at least
  Damage damage = Damage::None;
  bool traces = false;
  // The host's threads and the requests keep their own pace, as in the launcher. No run repeats.
  bool freeThreads = false;
};

// False on a fault, which has been printed. The run's folder is then kept, with a picture in it.
bool PlayRun(const RunSettings& settings);

}  // namespace fp::monkey
