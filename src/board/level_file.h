// What a level file says, and how it is read and checked.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "board/bubble_data.h"

namespace fp {

class InvalidLevel : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct LevelFile {
  struct LevelObject {
    std::string key;  // of a colour
    int value = 0;    // its weight
  };

  // Where a level's text lies among the resources.
  static std::string ResourcePath(int level);
  // Throws InvalidLevel, with the reason, for a text that no board can be built from.
  static LevelFile Parse(const std::string& text);

  std::vector<LevelObject> gemSpawnChance;
  std::vector<BubbleData> LTbubble, LTBubbleTop;  // bubbles and covers, in the file's order
  int iLevelType = 0;
  int iLevelCount = 0;  // elves to free
  int star1 = 0, star2 = 0, star3 = 0;
  int G1 = 0, G2 = 0, G3 = 0, G4 = 0, G5 = 0;  // 1 puts a bucket in use
  int R1 = 0, R2 = 0, R3 = 0, R4 = 0;
  int InitBubbleCount = 0;  // shots at the start
};

}  // namespace fp
