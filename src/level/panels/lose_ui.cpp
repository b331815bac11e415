/*
 * Shows a lost level's result and offers another try. InitUI starts the title, which brings in the
 * gold counter when its animation completes, and a routine that brings back the witch and then
 * sets IsLose. From then on Update takes a tap and opens the play window.
 */
#include "level/panels/lose_ui.h"

#include "board/level_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/system/input.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/ui/ui_manager.h"
#include "level/game_scene.h"
#include "level/level_texts.h"
#include "level/panels/result_panel.h"
#include "level/windows/play_window.h"
#include "platform/host/android_manager.h"

namespace fp {

void LoseUI::InitUI() {
  GoldObj->SetActive(false);
  textwenzi->SetActive(false);
  shibaijiesuan->SetActive(true);
  shibaijiesuan->Get<Skeleton>()->OnComplete([this](const std::string&) {
    ShowGoldCounter(GoldObj);
    shibaijiesuan->Get<Skeleton>()->Play("loop", /*loop=*/true);
  });
  StartRoutine(RenwuMove());
  textwenzi->Get<Text>()->text = WindowText("LoseUILevelRestartText");
  AudioPlayManager::PlaySFX2D("ui_lose");
  AndroidManager::Instance().FailLevel(LevelManager::Instance().iNowLevel);
}

// The tap works 2.1 seconds after the panel has arrived: 0.1 before the witch moves and 2 after.
Routine LoseUI::RenwuMove() {
  co_await Seconds(0.1f);
  GameScene::Instance->SwitchoverElfAni("cry");
  BringBackWitch();
  co_await Seconds(2);
  IsLose = true;
  // The prompt promises what a tap does, so it waits for the tap to work.
  textwenzi->SetActive(true);
}

void LoseUI::Update() {
  if (!IsLose || !Input::Pointer().pressed) return;
  AudioPlayManager::PlaySFX2D("button");
  UIManager::OpenUIWindow<PlayWindow>();
  // Cleared so that further taps do not open the window again.
  IsLose = false;
}

}  // namespace fp
