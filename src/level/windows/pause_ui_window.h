// The pause menu: the sound and music switches, and the ways to resume, retry and quit.
#pragma once

#include "framework/ui/ui_window_base.h"
#include "level/windows/sound_switches.h"

namespace fp {

class PauseUIWindow : public UIWindowBase, public SoundSwitches {
 public:
  void OnOpen() override;
  void OnCloseBtn();
  void OnSoundBtn() { SwitchSound(); }
  void OnMusicBtn() { SwitchMusic(); }
  void OnResumeBtn();
  void OnRetryBtn();
  void OnQuitBtn();

  Ref<Text> SoundText, MusicText, PauseText, ResumeText, RetryText, QuitText;
};

}  // namespace fp
