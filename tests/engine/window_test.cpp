// A real window on a virtual display, with real mouse and key events.

#include "engine/render/window.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/render/stage.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/frame_pacer.h"
#include "engine/system/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace fp {
namespace {

// An X server of 800 by 800 pixels, which is the process's display while it lives.
class VirtualDisplay {
 public:
  // The server picks a display number and writes it to the pipe once it is ready, so reading the
  // number both names the display and waits for the start.
  explicit VirtualDisplay(const std::string& folder) : frameBuffer_(folder + "/Xvfb_screen0") {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe");
    const std::string report = std::to_string(ends[1]);
    const char* arguments[] = {"Xvfb",         "-displayfd", report.c_str(), "-fbdir",
                               folder.c_str(), "-noreset",   "-screen",      "0",
                               "800x800x24",   nullptr};
    const int error =
        posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ);
    // The parent's copy of the writing end must be closed before the read. With it open, the loop
    // below would wait for ever if the server ended without a report.
    close(ends[1]);
    std::string name = ":";
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    if (error || name == ":") throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }

  ~VirtualDisplay() {
    kill(server_, SIGTERM);
    // Reaps the process, so the server has ended by the time the destructor returns.
    waitpid(server_, nullptr, 0);
  }

  // As 0xRRGGBB. The pixels are the end of the server's file.
  uint32_t PixelAt(int x, int y) const {
    const std::string file = Files::Read(frameBuffer_);
    uint32_t pixel;
    // Counting back from the end skips the file's header whatever its length. Pixel (0, 0) starts
    // 4 * 640000 bytes before the end and (799, 799) is the last 4 bytes; x and y must stay within
    // 0 to 799.
    std::memcpy(&pixel, &file[file.size() - 4 * ((800 - y) * 800 - x)], 4);
    return pixel & 0xffffff;
  }

 private:
  std::string frameBuffer_;
  pid_t server_ = 0;
};

// The parameter names SDL's renderer.
class RealWindow : public EngineTest, public ::testing::WithParamInterface<const char*> {
 protected:
  static void Xdotool(const std::string& words) {
    // A failed ASSERT_EQ leaves just this helper; the calling test is marked as failed but runs
    // on.
    ASSERT_EQ(std::system(("xdotool " + words).c_str()), 0) << words;
  }

  static bool PlayUntil(Window& window, const std::function<bool()>& done) {
    FramePacer pacer;
    for (int frame = 0; frame < 1200; ++frame) {
      pacer.Wait();
      window.PollEvents();
      Step();
      window.Present([](DrawList& list) { Stage::Draw(list); });
      // Asked after the frame has been stepped and shown, so done sees that frame's input and
      // pixels. After 1200 frames without success the result is false, so a test cannot hang here.
      if (done()) return true;
    }
    return false;
  }

  // Built before the test body runs, so DISPLAY is set when the Window opens, and destroyed after
  // that Window has closed.
  VirtualDisplay display_{TempFolder()};
};

TEST_P(RealWindow, LetterboxesThePictureAndThePointerAlike) {
#ifdef __SANITIZE_ADDRESS__
  // The graphics driver leaks from a library that it unloads again, past any suppression.
  if (GetParam() == std::string_view("opengl")) GTEST_SKIP() << "the driver is not ours";
#endif
  setenv("SDL_RENDER_DRIVER", GetParam(), 1);
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.Add<ScreenCanvas>(0);
  canvas.Add<Image>(Sprite::White(), Rgb(0x0000ff));
  // Fills the picture's top left corner. At half size that is 100 by 100 pixels, from x 200 to 299
  // and y 0 to 99 on the screen.
  GameObject& corner = canvas.AddChild("TopLeft", {-260, 540}, {200, 200});
  corner.Add<Image>(Sprite::White(), Rgb(0xff0000));
  int clicks = 0;
  corner.Add<Button>().onClick.Add([&] { ++clicks; });

  Window window("Test", 120);
  Vec2 lastPress;
  window.interceptPress = [&](Vec2 point) { return (lastPress = point).y < 0; };
  // At half size, the screen is 360 by 640 from x 200, and the strip 60 high.
  Xdotool("search --sync --name Test windowmove 0 0 windowsize --sync 760 700");
  ASSERT_TRUE(PlayUntil(window, [&] {
    return display_.PixelAt(200, 0) == 0xff0000 && display_.PixelAt(559, 639) == 0x0000ff;
  }));
  EXPECT_EQ(display_.PixelAt(299, 99), 0xff0000u);
  EXPECT_EQ(display_.PixelAt(300, 100), 0x0000ffu);
  EXPECT_EQ(display_.PixelAt(199, 0), display_.PixelAt(380, 640));

  Xdotool("mousemove 250 50 click 1 mousemove 380 670 click 1 key Escape");
  // Escape is sent last, so both clicks have arrived once it is seen.
  ASSERT_TRUE(PlayUntil(window, [] { return Input::KeyDown(Key::Back); }));
  Step(4);
  EXPECT_EQ(clicks, 1);
  // The second click lies 180 right of the picture's left edge and 30 below its bottom, which
  // doubles to (360, -60). The negative y lets the interceptor claim it.
  EXPECT_LT(Distance(lastPress, {360, -60}), 1);
}

INSTANTIATE_TEST_SUITE_P(Renderers, RealWindow, ::testing::Values("software", "opengl"));

}  // namespace
}  // namespace fp
