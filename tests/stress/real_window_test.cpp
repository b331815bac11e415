// The launcher in a window of a virtual X display, played in real time with the X server's mouse.

#include <fmt/core.h>

#include <thread>

#include "desktop/launcher.h"
#include "drive/bot.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/input.h"
#include "framework/player/user_data.h"
#include "journeys/journey.h"
#include "level/game_scene.h"
#include "stress/process.h"

namespace fp {
namespace {

// Everything waits for what the game has seen and not for the clock, so any pace will do.
class Mouse final : public drive::Controls {
 public:
  explicit Mouse(Launcher& launcher) : launcher_(launcher) {}

  void Step() override {
    if (!launcher_.RunFrame()) throw std::runtime_error("The launcher has ended");
  }
  void Press(Vec2 point) override { Do("mousedown", point, &PointerState::pressed); }
  void Release(Vec2 point) override { Do("mouseup", point, &PointerState::released); }

 private:
  void Do(const char* action, Vec2 point, bool PointerState::*seen) {
    const std::string command =
        fmt::format("xdotool search --name Flinderpop mousemove --window %1 {:.0f} {:.0f} {} 1",
                    point.x, Screen::height - point.y, action);
    if (std::system(command.c_str()) != 0 ||
        !RunUntil([&] { return Input::RawPointer().*seen; }, 60)) {
      throw std::runtime_error("The game did not see " + command);
    }
  }

  Launcher& launcher_;
};

class RealWindow : public Journey {
 protected:
  // The display is large enough for the window to show the screen pixel for pixel.
  void SetUp() override {
    const std::string file = TempFolder() + "/display";
    Files::Replace(file, "");
    display_.emplace(fmt::format("Xvfb -displayfd 3 -noreset -screen 0 900x1600x24 3>'{}'", file),
                     SIGTERM);
    while (!Files::Read(file).ends_with('\n')) {
      ASSERT_TRUE(display_->IsRunning());
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    setenv("DISPLAY", fmt::format(":{}", std::stoi(Files::Read(file))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The sanitizers would report on the graphics driver, which is not ours.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  }

  std::optional<Process> display_;
};

TEST_F(RealWindow, AFirstLaunchIsPlayedToTheWinOfLevelOne) {
  Launcher launcher({.dataFolder = Device::persistentDataPath, .seed = 1});
  Mouse mouse(launcher);
  ASSERT_TRUE(
      mouse.RunUntil([] { return GameScene::Instance && GameScene::Instance->initEnd; }, 120));

  EXPECT_EQ(drive::Bot(mouse).Play(), drive::Bot::Result::Won);
  EXPECT_TRUE(mouse.RunUntil([] { return UserData::Instance().GetPassLevel() == 1; }, 60));
}

}  // namespace
}  // namespace fp
