// A level: its board and the figures that go with it.
#pragma once

#include <array>
#include <string>

#include "levels/drawing/board.h"

namespace fp::levels {

inline constexpr int kLevelCount = 1100;

struct Level {
  bool operator==(const Level&) const = default;

  int number = 0;
  std::string title;  // for the designer; the game does not show it
  int roll = 0;       // which of the generator's tries this is; 0 for a level drawn by hand
  int shots = 0;
  std::array<int, 3> stars{};
  std::array<bool, 4> buckets{};  // lightning, fire, vine, ice
  Board board;
};

// Counted from 1, as on the map.
inline int ChapterOf(int level) {
  constexpr int kChapterSize = 35;
  int chapter = 1;
  for (int size : {5, 10, 15, 20}) {
    if (level <= size) return chapter;
    level -= size;
    ++chapter;
  }
  return chapter + (level - 1) / kChapterSize;
}

}  // namespace fp::levels
