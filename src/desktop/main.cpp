// The launcher: the game in a window, in real time.

#include <cstdio>

#include "desktop/device_setup.h"
#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/render/stage.h"
#include "engine/system/frame_pacer.h"
#include "engine/system/window.h"

namespace fp {
namespace {

void Play(const LaunchOptions& options) {
  SetUpDevice(options);
  Window window("Flinderpop", 0);
  AudioDevice::Open();

  FramePacer pacer;
  while (!Engine::QuitRequested()) {
    const float seconds = pacer.Wait();
    if (!window.PollEvents()) break;
    Engine::Step(seconds);
    window.Present([](DrawList& list) { Stage::Draw(list); });
  }
  Engine::Shutdown();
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
