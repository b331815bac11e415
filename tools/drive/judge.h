// The bot's opinion of a shot. Matches and falls come from the game's own searches; what a blast
// takes is only guessed at, as a player would.
#pragma once

#include "board/bubble_obj.h"
#include "board/game_manager.h"

namespace fp::drive {

// It holds for the board as it stands when the judge is made.
class Judge {
 public:
  struct Shot {
    int type = 1;  // of the bubble table
    SkillSet skills{};
  };

  explicit Judge(const GameManager& board);

  // Roughly in bubbles cleared; below zero for a shot that only adds one.
  float Worth(const Shot& shot, Point cell) const;

 private:
  using Cells = std::vector<Point>;

  void AddBlast(int type, Point centre, Cells& gone) const;
  float WorthOfClearing(Cells gone) const;
  float WorthOfStaying(int type, Point cell) const;

  const GameManager& board_;
  GameManager::Grid<float> worth_{};  // of being rid of the bubble in each cell
};

}  // namespace fp::drive
