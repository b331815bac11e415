// Sets a level's shots and star scores from the bot's trials of it.
#pragma once

#include "levels/generate/generator.h"
#include "levels/tool/arena.h"

namespace fp::levels {

// Gives the level the shots with which the trials come nearest to the curve's win rate, and star
// scores from those wins. False, and no change, when too few trials were won.
bool Calibrate(Level& level, const Games& trials);

// Whether the trials show a board that is worth shipping: not over in a few shots, not a slog, and
// not a lottery.
bool IsWorthPlaying(const Level& level, const Games& trials);

// Calibrates each level. A generated one is rolled again until it is worth playing.
void CalibrateAll(std::vector<Level>& levels, const Generator& generator, Arena& arena, int games);

}  // namespace fp::levels
