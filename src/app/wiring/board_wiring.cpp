/*
 * Registers the board's views and effects and lets other folders stop or leave a running game
 * through the BoardExit hook, without including the board themselves.
 */
#include "app/wiring/wiring.h"
#include "board/game_manager.h"
#include "board/level_manager.h"
#include "board/views/board_effects.h"
#include "board/views/board_views.h"
#include "framework/startup/scene_hooks.h"

namespace fp {
namespace {

class RunningBoard : public BoardExit {
  void StopPlay() override {
    // With no board present the request is simply dropped.
    if (GameManager::Instance) GameManager::Instance->isExitGame = true;
  }
  void ExitGame() override {
    if (GameManager::Instance) GameManager::Instance->ExitGame();
  }
};

}  // namespace

void WireBoard() {
  RegisterBoardViews();
  RegisterBoardEffects();
  BoardExit::hook.Connect(std::make_unique<RunningBoard>());
}

// Called on the first launch, before the level scene is entered.
void SelectFirstLevel() { LevelManager::Instance().SetNowSelectLevel(1); }

}  // namespace fp
