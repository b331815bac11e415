/*
 * Fills the pause menu with its texts and button handlers, and hands both ways out of the level to
 * ExitUIWindow. Retry and quit open that same window and differ only in the log entry and in
 * UserData's IsQuit, which tells it what to ask. The menu is not closed first, so closing the
 * question leads back here.
 */
#include "level/windows/pause_ui_window.h"

#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"
#include "level/level_texts.h"
#include "level/windows/exit_ui_window.h"
#include "platform/host/android_manager.h"

namespace fp {

void PauseUIWindow::OnOpen() {
  AddOnClickListener("CloseButton", &PauseUIWindow::OnCloseBtn);
  AddOnClickListener("SoundButton", &PauseUIWindow::OnSoundBtn);
  AddOnClickListener("MusicButton", &PauseUIWindow::OnMusicBtn);
  AddOnClickListener("ResumeButton", &PauseUIWindow::OnResumeBtn);
  AddOnClickListener("RetryButton", &PauseUIWindow::OnRetryBtn);
  AddOnClickListener("QuitButton", &PauseUIWindow::OnQuitBtn);
  PauseText->text = WindowText("PauseUITitle");
  ResumeText->text = WindowText("PauseUI1");
  RetryText->text = WindowText("PauseUI2");
  QuitText->text = WindowText("PauseUI3");
  SoundText->text = WindowText("SetUI1");
  MusicText->text = WindowText("SetUI2");
  ShowSwitches();
}

void PauseUIWindow::OnCloseBtn() { UIManager::CloseUIWindow(*this); }

void PauseUIWindow::OnResumeBtn() {
  AndroidManager::Instance().UpLevelData("pause_resume");
  UIManager::CloseUIWindow(*this);
}

void PauseUIWindow::OnRetryBtn() {
  AndroidManager::Instance().UpLevelData("pause_retry");
  // Set before the window opens: ExitUIWindow reads the flag in OnOpen for its texts, and again
  // when a button is clicked.
  UserData::Instance().IsQuit = false;
  UIManager::OpenUIWindow<ExitUIWindow>();
}

void PauseUIWindow::OnQuitBtn() {
  AndroidManager::Instance().UpLevelData("pause_quit");
  UserData::Instance().IsQuit = true;
  UIManager::OpenUIWindow<ExitUIWindow>();
}

}  // namespace fp
