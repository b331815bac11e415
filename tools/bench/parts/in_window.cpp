// The measurements that need pixels.

#include <fstream>
#include <nlohmann/json.hpp>

#include "bench/parts/parts.h"
#include "bench/parts/player.h"
#include "bench/timing.h"
#include "desktop/launcher.h"
#include "drive/bot.h"
#include "engine/audio/audio_device.h"
#include "engine/render/stage.h"

namespace fp::bench {
namespace {

using drive::Json;

// Growth is the memory after level 200 over that after level 20, so what fills up during the first
// 20 levels does not count as growth.
constexpr int kEarlyLevels = 20, kLevels = 200;
// The tour takes long frames and shows few of them, or it would last for hours.
constexpr float kTourFrame = 0.05f;
// At 0.05 s a frame, this is one picture for every 10 s of play.
constexpr int kTourFramesPerPicture = 200;

void Show(Window& window) {
  window.PollEvents();
  window.Present([](DrawList& list) { Stage::Draw(list); });
}

// A figure of the kernel's about this process.
double Megabytes(std::string_view field) {
  // `field` includes the colon, since the file is read word by word: "VmRSS: 204800 kB" gives 200.
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes; word == field && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("the memory figures cannot be read");
}

}  // namespace

// Answers with a reading of the clock, not a duration. The parent subtracts its own reading from
// before the launch.
Json MeasureStart(const std::string& folder) {
  Launcher launcher({.dataFolder = folder});
  launcher.RunFrame();
  return {{"first_frame_at", WallTime()}};
}

Json MeasureDrawing(const std::string& folder) {
  Player player(folder, 600);
  Window window("Flinderpop", 0);
  Json figures;
  const auto measure = [&](const std::string& name, const std::function<void()>& play) {
    std::vector<double> wall, processor;
    // The hook refers to the two vectors above, so the former one goes back in before they end.
    // Frames between two measurements are neither timed nor shown.
    const auto before = std::exchange(player.runFrame, [&](const Player::Update& update) {
      const double wallBefore = WallTime(), processorBefore = ProcessTime();
      update();
      Show(window);
      wall.push_back(WallTime() - wallBefore);
      processor.push_back(ProcessTime() - processorBefore);
    });
    play();
    player.runFrame = before;
    figures[name] = {{"wall", Median(wall)},
                     {"processor", Median(processor)},
                     {"worst", Percentile(processor, 100)}};
  };
  measure("map", [&] { player.RunFor(1); });
  measure("fling", [&] { player.Fling(/*upwards=*/true); });
  measure("dialog", [&] { player.VisitWindows(); });
  // Outside `measure`, so loading the level and its intro stay out of the figures.
  player.EnterLevel(550);
  player.WaitForShot();
  measure("level", [&] {
    player.ShootFourSkills();
    player.WaitForShot();
  });
  return figures;
}

Json MeasureMemory(const std::string& folder) {
  // Opened before the block and closed after it, so the device outlasts both the player and the
  // window.
  AudioDevice::Open();
  Json figures;
  {
    Player player(folder, 0);
    Window window("Flinderpop", 0);
    int frame = 0, framesPerPicture = 10;
    player.runFrame = [&](const Player::Update& update) {
      update();
      // `framesPerPicture` is captured by reference: the change below, after the windows, takes
      // effect in this same hook.
      if (++frame % framesPerPicture == 0) Show(window);
    };
    player.SetFrameLength(kTourFrame);
    player.VisitWindows();
    framesPerPicture = kTourFramesPerPicture;
    for (int level = 1; level <= kLevels; ++level) {
      player.EnterLevel(level);
      Show(window);
      // Running out of moves is no failure here; the tour goes on to the next level.
      if (drive::Bot(player).Play() == drive::Bot::Result::Stuck) {
        throw std::runtime_error("the bot is stuck in level " + std::to_string(level));
      }
      player.RunFor(2);
      Show(window);
      player.EnterMap();
      Show(window);
      // Read back on the map, as the late figure is, so that both compare the same scene.
      if (level == kEarlyLevels) figures["early"] = Megabytes("VmRSS:");
    }
    figures["late"] = Megabytes("VmRSS:");
    // The kernel's high-water mark over the life of the process, so it includes short peaks
    // between the two readings.
    figures["peak"] = Megabytes("VmHWM:");
  }
  AudioDevice::Close();
  return figures;
}

}  // namespace fp::bench
