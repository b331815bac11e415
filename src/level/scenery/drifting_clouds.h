// A few clouds that drift across a sky, one along each row, and come back as others when they
// have passed. They are a handful of sprites, whatever the screen.
#pragma once

#include <optional>
#include <span>

#include "engine/math/color.h"
#include "engine/scene/game_object.h"

namespace fp {

// `parent` is in canvas units with x = 0 in the middle of the screen; each row is a height in it.
// The clouds come in from beyond one side of the screen and leave beyond the other. Without an
// order they sort with the canvas above them.
void AddDriftingClouds(GameObject& parent, std::span<const float> rows, Color color,
                       std::optional<int> order = {});

}  // namespace fp
