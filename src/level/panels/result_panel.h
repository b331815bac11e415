// What the win panel and the lose panel have in common.
#pragma once

#include "engine/animation/tween.h"

namespace fp {

// Switches the counter on, with the player's gold in its child "GoldNum".
void ShowGoldCounter(GameObject& counter);
void RefreshGoldCounter(GameObject& counter);

// The witch comes back from the side, in front of the panel's shade.
Tween BringBackWitch();

}  // namespace fp
