// The bot's wins that each level's stars were set from, kept beside the drawings so that a test
// can hold the shipped stars against them without playing a game.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <vector>

#include "levels/drawing/level.h"

namespace fp::levels {

// A win of the bot: the moves that were left when the last elf was freed, and the score before
// the bonus shots.
struct Win {
  bool operator==(const Win&) const = default;

  int movesLeft = 0;
  int score = 0;
};

using Wins = std::vector<Win>;

struct BotWins {
  bool operator==(const BotWins&) const = default;

  uint32_t fingerprint = 0;  // of the level as it was played
  Wins wins;
};

// By level number.
using BotWinsByLevel = std::map<int, BotWins>;

// Of everything in the drawing but its stars, which the wins do not depend on.
uint32_t Fingerprint(const Level& level);

// Empty when the folder has none. Throws on a line that cannot be read.
BotWinsByLevel LoadBotWins(const std::string& folder);
void SaveBotWins(const BotWinsByLevel& record, const std::string& folder);

}  // namespace fp::levels
