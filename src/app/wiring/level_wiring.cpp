/*
 * Registers the level's views and answers, through two hooks, what the framework and the platform
 * ask about levels. The adapters hold no state: each call reads or writes the live managers, so an
 * answer is as current as they are.
 */
#include "app/wiring/wiring.h"
#include "board/level_manager.h"
#include "framework/player/level_progress.h"
#include "level/game_scene.h"
#include "level/streak/continuous_item_arranger.h"
#include "level/views/game_scene_view.h"
#include "level/views/level_effects.h"
#include "level/views/level_windows.h"
#include "level/won_level.h"
#include "platform/host/platform_hooks.h"

namespace fp {
namespace {

class Progress : public LevelProgress {
  int SelectedLevel() override { return LevelManager::Instance().GetNowSelectLevel(); }
  // The streak is a static member, so it can be set while no level is loaded.
  void SetWinStreak(int wins) override { ContinuousItemArranger::gSequenceCount = wins; }
  void SaveUnsavedWin() override { WonLevel::SaveKept(); }
};

class Facts : public LevelFacts {
  int PlayedLevel() override { return LevelManager::Instance().GetNowLevel(); }
  int ShotCount() override { return LevelManager::Instance().AllBubbleCount; }
  // Outside the game scene there is no Instance, and the answer is 0.
  int MovesLeft() override { return GameScene::Instance ? GameScene::Instance->MoveNum : 0; }
};

}  // namespace

void WireLevel() {
  RegisterLevelEffects();
  RegisterGameScene();
  RegisterLevelWindows();
  LevelProgress::hook.Connect(std::make_unique<Progress>());
  LevelFacts::hook.Connect(std::make_unique<Facts>());
}

}  // namespace fp
