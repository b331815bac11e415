/*
 * Starts an attempt at the selected level. LoadLevelData first clears what the last attempt left,
 * then reads the file, and takes the life as its last step, so a failure returns before that with
 * the level's data already cleared.
 */
#include "board/level_manager.h"

#include "engine/system/log.h"
#include "engine/system/resources.h"
#include "framework/player/map_data.h"
#include "framework/player/user_data.h"

namespace fp {

void LevelManager::SetNowSelectLevel(int level) {
  if (level <= MapData::iMaxLevelID) iNowSelectLevelIndex = level;
}

bool LevelManager::LoadLevelData() {
  UserData& user = UserData::Instance();
  Log::Info("==== Load level ===={}", iNowSelectLevelIndex);
  iNowLevel = iNowSelectLevelIndex;
  iNowPassLevel = user.GetPassLevel();
  iNowStar = 0;
  // Assigns only the LevelFile part, so the selected level and the other members of this class
  // keep their values.
  static_cast<LevelFile&>(*this) = {};
  MapData::Instance().bFirstInMap = false;
  user.IsQuit = false;
  user.BuyMoveCount = 0;
  user.BuyMagicType = 0;

  if (!ReadLevelFile()) return false;
  AllBubbleCount = InitBubbleCount;
  user.DelLoveCount(1);
  return true;
}

bool LevelManager::ReadLevelFile() {
  const std::string path = ResourcePath(iNowLevel);
  const std::optional<std::string> text = Resources::ReadText(path);
  if (!text) {
    Log::Error("Invalid level ! {} does not exist", path);
    return false;
  }
  if (text->empty()) {
    Log::Error("Invalid level !! {} is empty", path);
    return false;
  }
  // Parse throws before the assignment takes place, so a rejected file leaves the defaults set by
  // LoadLevelData.
  return Guarded([&] { static_cast<LevelFile&>(*this) = Parse(*text); },
                 "Invalid level " + path + ": ");
}

bool LevelManager::GetGangSkill(int id) const {
  const int flags[] = {G1, G2, G4, G5, G5};
  return id >= 1 && id <= std::ssize(flags) && flags[id - 1] == 1;
}

}  // namespace fp
