// The settings: music and sound on or off, and the way to the host's rating page.
#pragma once

#include "framework/ui/ui_window_base.h"
#include "level/windows/sound_switches.h"

namespace fp {

class SettingUIWindow : public UIWindowBase, public SoundSwitches {
 public:
  void OnOpen() override;
  // A blank becomes "%20", never "+".
  static std::string MyEscapeURL(const std::string& url);

  Ref<Text> TitleText, SoundText, MusicText, RateText, SupportText;

 private:
  void MusicButton() { SwitchMusic(); }
  void SoundButton() { SwitchSound(); }
  void RateButton();
};

}  // namespace fp
