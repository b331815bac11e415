// Many boards side by side in one picture, drawn with the game's sprites.
#pragma once

#include <span>

#include "engine/render/picture.h"
#include "levels/drawing/level.h"

namespace fp::levels {

// Ten to a line, in reading order.
Picture DrawContactSheet(std::span<const Level> levels);

}  // namespace fp::levels
