// Small movements that keep a view alive. They change only how an object and its children are
// drawn, so behaviours stay free to move and scale it, and they start afresh whenever it is
// switched on. Each returns its object.
#pragma once

#include "engine/scene/game_object.h"

namespace fp::kit {

// Endless. A period is in seconds.
GameObject& Pulse(GameObject& object, float swell = 0.05f, float period = 1.2f);
GameObject& Bob(GameObject& object, Vec2 reach = {0, 8}, float period = 1.8f);
GameObject& Sway(GameObject& object, float degrees = 6, float period = 2);
GameObject& Spin(GameObject& object, float period = 14);
// `phase` is a fraction of the cycle.
GameObject& Twinkle(GameObject& object, float phase = 0);

// Once.
GameObject& PopIn(GameObject& object, float delay = 0);
GameObject& FadeIn(GameObject& object, float seconds = 0.2f);

// Always. Drawn level, however it or those above it are turned: for what rides on a wheel.
GameObject& Upright(GameObject& object);

}  // namespace fp::kit
