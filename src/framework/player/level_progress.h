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

  static inline Hook<LevelProgress> hook;
};

}  // namespace fp
