#include "level/windows/exit_ui_window.h"

#include "engine/system/log.h"
#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"
#include "level/game_scene.h"
#include "level/level_texts.h"
#include "level/windows/play_window.h"
#include "platform/host/android_manager.h"

namespace fp {
namespace {

bool IsQuit() { return UserData::Instance().IsQuit; }

}  // namespace

void ExitUIWindow::OnOpen() {
  InitUI();
  AddOnClickListener("CloseButton", &ExitUIWindow::OnCloseBtn);
  AddOnClickListener("SureButton", &ExitUIWindow::OnSureBtn);
  AddOnClickListener("ContinueButton", &ExitUIWindow::OnContinueBtn);
  ShowStreakWarning();
}

void ExitUIWindow::InitUI() {
  TitleText->text = WindowText(IsQuit() ? "PauseUI3" : "PauseUI2");
  SureText->text = WindowText(IsQuit() ? "QuitGame2" : "QuitGame3");
  CenterText->text = WindowText("QuitGame1");
  playOnText->text = WindowText("QuitGame4");
}

void ExitUIWindow::OnCloseBtn() {
  AndroidManager::Instance().UpLevelData(IsQuit() ? "pause_quit_play_on" : "pause_retry_play_on");
  UIManager::CloseUIWindow(*this);
}

// The target may be reached while the pause is open: the level is won then, though its bonus
// shots, which save the win, are still to come. Leaving it saves the win and keeps the streak. It
// is saved once the way out is taken, so that what the win offers comes over the map or the start
// window; the start window then shows the level that the save selects.
void ExitUIWindow::OnSureBtn() {
  const Ref<GameScene> level = GameScene::Instance;
  const bool isWon = level && level->GetGameWin();
  if (!isWon) ContinuousItemArranger::Forfeit();
  AndroidManager::Instance().UpLevelData(IsQuit() ? "pause_quit_quit" : "pause_retry_retry");
  AndroidManager::Instance().ShowInterstitialAd();
  Ref<PlayWindow> start;
  if (IsQuit()) {
    UIManager::CloseAllUI();
    GameEntry::ChangeScene(GameEntry::LevelScene);
  } else {
    start = UIManager::OpenUIWindow<PlayWindow>();
  }
  if (!isWon) return;
  Guarded([&] { level->SaveUserData(); });
  if (start) start->ShowSelectedLevel();
}

void ExitUIWindow::OnContinueBtn() { UIManager::CloseAllUI(); }

}  // namespace fp
