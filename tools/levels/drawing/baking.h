// Turns levels into the resources that the game reads.
#pragma once

#include <string>

#include "levels/drawing/level.h"

namespace fp::levels {

// The piece's row in the bubble table.
std::string KeyOf(Piece piece);
// Writes the level's file below a folder of resources.
void BakeLevel(const Level& level, const std::string& resources);
// Writes the table from which the level-start window tells how many elves there are to free.
void BakeRemarks(const std::vector<Level>& levels, const std::string& resources);

}  // namespace fp::levels
