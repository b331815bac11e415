// What moves on the win panel and the lose panel. All are measured in canvas units, and each rig
// opens with its clip "enter".
#pragma once

#include "engine/animation/skeleton_rig.h"
#include "engine/scene/game_object.h"

namespace fp {

// The two titles.
Rig VictoryRig();
Rig DefeatRig();
Rig PiggyBankRig();

// These return the object that they have dressed.
GameObject& AddFireworks(GameObject& object);
GameObject& AddConfetti(GameObject& object);
GameObject& AddRain(GameObject& object);

void AddCheeringElves(GameObject& title);
void BuildStarBurst(GameObject& burst);

}  // namespace fp
