// The settings: music and sound on or off, and the way to the host's rating page.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace fp {

class SettingUIWindow : public UIWindowBase {
 public:
  void OnOpen() override;
  // A blank becomes "%20", never "+".
  static std::string MyEscapeURL(const std::string& url);

  Ref<GameObject> MusicClose, SoundClose;  // the marks that say "off"
  Ref<Text> TitleText, SoundText, MusicText, RateText, SupportText;

 private:
  void MusicButton();
  void SoundButton();
  void RateButton();
  void ShowMarks();
};

}  // namespace fp
