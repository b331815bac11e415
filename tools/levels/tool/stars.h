// Sets a level's star scores from the bot's wins of it. The bot plays better than most people, so
// the stars ask for shots to spare rather than for the bot's own pace: a win that leaves a third
// of the shots earns two stars, one that leaves half earns three, and any win earns the first.
#pragma once

#include <array>
#include <vector>

#include "levels/tool/arena.h"
#include "levels/tool/bot_wins.h"

namespace fp::levels {

// What the moves that are left at a win score.
int BonusFor(int movesLeft);

// The games won with no more than the level's own shots.
Wins WinsOf(const Level& level, const Games& games);

// The fewest moves left that a win needs for two stars, and for three.
int MovesForTwoStars(const Level& level);
int MovesForThreeStars(const Level& level);

// The second and third stars allow for a board that scores a quarter less than the bot's poorest.
std::array<int, 3> StarsFor(const Level& level, const Wins& wins);

// Plays each level as it is shipped and sets its stars from its wins, which go into `record`.
void SetStars(std::vector<Level>& levels, Arena& arena, int games, BotWinsByLevel& record);

}  // namespace fp::levels
