// Plays the levels as they are shipped, and tells how the bot fared.
#pragma once

#include "levels/tool/arena.h"

namespace fp::levels {

// Prints a Markdown table by chapter. False when a game was faulty, a win earned no star, or a
// level is won on less than a third of its seeds.
bool Survey(const std::vector<Level>& levels, Arena& arena, int games);

}  // namespace fp::levels
