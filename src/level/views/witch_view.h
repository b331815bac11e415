// The witch who stands beside the launcher: her rig and every pose she strikes.
#pragma once

#include "engine/scene/game_object.h"

namespace fp {

// Gives `object`, in the world, her skeleton. Its origin is between her feet; she faces right.
void BuildWitch(GameObject& object);

}  // namespace fp
