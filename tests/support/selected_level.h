// Stands in for level play where a test needs only the number of the selected level.
#pragma once

#include "framework/player/level_progress.h"

namespace fp {

inline void SelectLevel(int level) {
  struct Selection : LevelProgress {
    explicit Selection(int level) : level(level) {}
    int SelectedLevel() override { return level; }
    int level;
  };
  LevelProgress::hook.Connect(std::make_unique<Selection>(level));
}

}  // namespace fp
