// The launcher: the game in a window, in real time.

#include <cstdio>

#include "desktop/device_setup.h"
#include "desktop/phone.h"
#include "desktop/screens/host_screens.h"
#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/render/stage.h"
#include "engine/system/frame_pacer.h"
#include "engine/system/window.h"

namespace fp {
namespace {

void RunInWindow(const LaunchOptions& options, Window& window) {
  HostScreens screens;
  const Phone phone(options, screens);
  if (phone.host()) screens.Attach(*phone.host());
  window.interceptPress = [&screens](Vec2 point) { return screens.Press(point); };
  window.interceptBack = [&screens] { return screens.Back(); };

  FramePacer pacer;
  while (!Engine::QuitRequested()) {
    const float seconds = pacer.Wait();
    if (!window.PollEvents()) break;
    screens.Update(seconds);
    if (screens.GameWaits()) {
      Http::Advance();
    } else {
      Engine::Step(seconds);
    }
    window.Present([&screens](DrawList& list) {
      Stage::Draw(list);
      screens.Draw(list);
    });
  }
}

void Play(const LaunchOptions& options) {
  SetUpDevice(options);
  Window window("Flinderpop", options.editor ? 0 : HostScreens::StripHeight());
  AudioDevice::Open();
  RunInWindow(options, window);
  AudioDevice::Close();
}

}  // namespace
}  // namespace fp

int main(int argc, char** argv) try {
  using fp::LaunchOptions;
  const auto options =
      LaunchOptions::Parse(LaunchOptions::Program::Launcher, {argv + 1, argv + argc});
  if (options) fp::Play(*options);
} catch (const std::exception& error) {
  std::fprintf(stderr, "flinderpop: %s\n", error.what());
  return 1;
}
