// What the player's progress store needs from level play.
#pragma once

#include "framework/core/hook.h"

namespace fp {

class LevelProgress {
 public:
  virtual ~LevelProgress() = default;

  // The level being played, or about to be.
  virtual int SelectedLevel() { return 1; }
  // Hands over the saved number of wins in a row.
  virtual void SetWinStreak(int /*wins*/) {}
  // Saves the results of a level that was won when the game ended before they were saved.
  virtual void SaveUnsavedWin() {}

  static inline Hook<LevelProgress> hook;
};

}  // namespace fp
