// Which level is selected, and what the file of the level loaded last says.
#pragma once

#include "board/level_file.h"
#include "framework/core/singleton.h"

namespace fp {

class LevelManager : public Singleton<LevelManager>, public LevelFile {
 public:
  static constexpr int kNoLevel = -1;

  // A number beyond the last level is ignored.
  void SetNowSelectLevel(int level);
  int GetNowSelectLevel() const { return iNowSelectLevelIndex; }
  int GetNowLevel() const { return iNowLevel; }
  void SetNowLevel(int level) { iNowLevel = level; }

  // Begins an attempt at the selected level, which costs a life. A file that is missing, empty or
  // invalid is logged, gives false and costs nothing.
  bool LoadLevelData();
  // Whether the bucket, 1 to 4, is in use.
  bool GetGangSkill(int id) const;

  std::vector<BubbleData> LTDown;
  int iNowSelectLevelIndex = kNoLevel;
  int iNowLevel = kNoLevel;
  int iNowPassLevel = kNoLevel;  // the highest passed level when the level was loaded
  int iNowStar = 0, iNowScore = 0;
  int AllBubbleCount = 0;  // shots granted in this attempt, added moves included

 private:
  bool ReadLevelFile();
};

}  // namespace fp
