// The fixture for what goes on around a level: its windows, boosters, lessons and panels.
#pragma once

#include "board/level_manager.h"
#include "drive/reach.h"
#include "framework/core/record_manager.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "journeys/small_level.h"

namespace fp {

class AroundLevel : public SmallLevel {
 protected:
  // Red into (1, 0) frees the elf. Anything into (1, 8) does nothing.
  static inline const Strings kOneElf{"AJ A B B C C B B H H H"};

  static UserData& User() { return UserData::Instance(); }
  static int Record(const char* group, const std::string& key) {
    return RecordManager::GetIntRecord(group, key, 0);
  }

  // Starts the game for a player with five lives and three of each prop that is unlocked.
  void StartAs(int passedLevels, int gold = 0, const Strings& options = {"--fake"}) {
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstInGame, 1);
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LoveCount, 5);
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::GoldNumBer, gold);
    RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::iNowPassLevelID, passedLevels);
    Start(options);
    Do("wait 3");
  }

  // Leaves time for a window to come or go.
  void Press(const std::string& button) {
    ASSERT_TRUE(RunUntil([&] { return CanTap(button); })) << button;
    Do("wait 0.4");
    Do("tap " + button);
    Do("wait 0.8");
  }

  void TapScreen() {
    Do("down 360 300");
    Do("up 360 300");
  }

  void OpenPlayWindow(int level) {
    LevelManager::Instance().SetNowSelectLevel(level);
    Do("open PlayWindow");
    Do("wait 0.8");
  }

  // Presses "Play", and waits for the new level's first shot.
  void StartSelectedLevel() {
    const Ref<GameScene> before = GameScene::Instance;
    Press("StartBtn");
    ASSERT_TRUE(RunUntil([&] { return !before && GameScene::Instance; }));
    WaitUntilReady();
  }

  void RunOutOfMoves() {
    Level().OperationMove(Level().MoveNum, /*isAdd=*/false, GameScene::kShowCount);
    Do("wait 1");
  }
};

}  // namespace fp
