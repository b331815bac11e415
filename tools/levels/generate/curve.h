// How the game grows harder from level to level.
#pragma once

namespace fp::levels {

// Every fifth level is hard, and the one after it easy.
enum class Pace { Easy, Normal, Hard };

struct Demands {
  Pace pace;
  int rows;
  int colours;
  int ideas;        // special elements, at most
  float intricacy;  // from 0, broad patches of colour, to 1, small ones
  float winRate;    // of the bot
};

Demands DemandsOf(int level);
// The teaching levels.
bool IsDrawnByHand(int level);

}  // namespace fp::levels
