// The proof that a state is no trap: a patient player gets out of it by the pointer alone.
#pragma once

#include "monkey/player.h"

namespace fp::monkey {

enum class Goal {
  Play,  // a level that takes a shot, or the map
  Map,   // with nothing over it, and answering a tap
};

// False when a long search leads nowhere.
bool FindWayOut(Player& player, Goal goal);

}  // namespace fp::monkey
