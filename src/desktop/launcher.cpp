/*
 * Sets up the device, window and audio before the phone, whose constructor starts the game, then
 * runs one frame at a time.
 */
#include "desktop/launcher.h"

#include "desktop/device_setup.h"
#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/render/stage.h"

namespace fp {

Launcher::Launcher(const LaunchOptions& options) : lock_(options) {
  SetUpDevice(options);
  window_.emplace("Flinderpop", options.editor ? 0 : HostScreens::StripHeight());
  window_->SetIcon(Sprite("Host/window_icon"));
  AudioDevice::Open();
  phone_.emplace(options, screens_);
  if (phone_->host()) screens_.Attach(*phone_->host());
  window_->interceptPress = [this](Vec2 point) { return screens_.Press(point); };
  window_->interceptBack = [this] { return screens_.Back(); };
}

Launcher::~Launcher() {
  // The phone goes first, so that the game shuts down while audio and window still exist.
  phone_.reset();
  AudioDevice::Close();
}

bool Launcher::RunFrame() {
  const float seconds = pacer_.Wait();
  if (!window_->PollEvents()) return false;
  screens_.Update(seconds);
  // Under a waiting card the engine stands still, but HTTP must still move on.
  if (screens_.GameWaits()) {
    Http::Advance();
  } else {
    Engine::Step(seconds);
  }
  window_->Present([this](DrawList& list) {
    Stage::Draw(list);
    screens_.Draw(list);
  });
  return !Engine::QuitRequested();
}

}  // namespace fp
