// The pause menu: the sound and music switches, and the ways to resume, retry and quit.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace fp {

class PauseUIWindow : public UIWindowBase {
 public:
  void OnOpen() override;
  void OnCloseBtn();
  void OnSoundBtn();
  void OnMusicBtn();
  void OnResumeBtn();
  void OnRetryBtn();
  void OnQuitBtn();

  Ref<GameObject> SoundClose, MusicClose;  // the marks for "off"
  Ref<Text> SoundText, MusicText, PauseText, ResumeText, RetryText, QuitText;

 private:
  void ShowSwitches();
};

}  // namespace fp
