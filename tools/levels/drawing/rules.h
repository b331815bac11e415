// What every level must satisfy for the game to play it as it is drawn.
#pragma once

#include <optional>
#include <string>

#include "levels/drawing/level.h"

namespace fp::levels {

struct Fault {
  std::string why;
  std::optional<Cell> cell;
};

// The first rule that the level breaks.
std::optional<Fault> FindFault(const Level& level);

}  // namespace fp::levels
