/*
 * Connects the settings buttons and fills in their labels each time the window opens. The sound
 * and music handlers go to the shared SoundSwitches base, while rating is passed to the host.
 */
#include "meta/dialogs/setting_ui_window.h"

#include "engine/net/encoding.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/ui/ui_manager.h"
#include "level/level_texts.h"
#include "platform/host/tambrel_bridge.h"

namespace fp {

void SettingUIWindow::OnOpen() {
  AddOnClickListener("SoundButton", &SettingUIWindow::SoundButton);
  AddOnClickListener("MusicButton", &SettingUIWindow::MusicButton);
  AddOnClickListener("SupporButton", [] {});
  AddOnClickListener("RateButton", &SettingUIWindow::RateButton);
  AddOnClickListener("CloseButton", [this] { UIManager::CloseUIWindow(*this); });
  TitleText->text = WindowText("SetUITitle");
  SoundText->text = WindowText("SetUI1");
  MusicText->text = WindowText("SetUI2");
  RateText->text = WindowText("SetUI3");
  SupportText->text = WindowText("SetUI4");
  ShowSwitches();
}

// Plays the click first, before the host is asked to open its page.
void SettingUIWindow::RateButton() {
  AudioPlayManager::PlaySFX2D("button");
  TambrelBridge::THIS().OpenAppPage("flinderpop://rate_app");
}

std::string SettingUIWindow::MyEscapeURL(const std::string& url) { return UrlEscape(url); }

}  // namespace fp
