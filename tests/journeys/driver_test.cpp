// The driver's protocol, tried on a few objects of the test's own above the game.

#include "engine/render/picture.h"
#include "engine/system/device.h"
#include "engine/system/diagnostics.h"
#include "engine/system/files.h"
#include "engine/system/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "platform/pages/page_tag.h"

namespace fp {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Driver : public Journey {
 protected:
  void SetUp() override {
    // Half the size of the 720 by 1280 layout, so that layout units and pixels differ and a mix-up
    // of the two shows.
    Start({"--size", "360x640"});
    canvas_ = GameObject::Create("Test");
    canvas_->KeepAcrossScenes();
    canvas_->Add<ScreenCanvas>(5000);
  }

  GameObject& AddButton(const std::string& name, Vec2 position) {
    GameObject& object = canvas_->AddChild(name, position, {200, 100});
    object.Add<Image>(Sprite::White(), Rgb(0xff0000));
    // The name is captured by value, because the listener outlives this call.
    object.Add<Button>().onClick.Add([this, name] { clicks_.push_back(name); });
    return object;
  }

  // Gives null for a path that is not listed. The whole answer is kept in a local, since the loop
  // walks a part of it.
  Json Entry(const std::string& path) {
    const Json look = Look();
    for (const Json& object : look["objects"]) {
      if (object["path"] == path) return object;
    }
    return nullptr;
  }

  Ref<GameObject> canvas_;
  Strings clicks_;
};

TEST_F(Driver, LooksTapsAndDrawsInPixelsFromTheTopLeft) {
  AddButton("Play", {-200, 500}).AddChild("Label").Add<Text>("Go");
  AddButton("RePlay", {200, 0});
  AddButton("Away", {2000, 0});
  // Layout positions count from the centre with y upwards. The left edge is 180 - 100 - 50 = 30
  // and the top is 320 - 250 - 25 = 45.
  EXPECT_EQ(Entry("Test/Play").dump(),
            R"({"path":"Test/Play","rect":[30,45,100,50],"button":true})");
  EXPECT_EQ(Entry("Test/Play/Label")["text"], "Go");
  EXPECT_EQ(Entry("Test/Away"), nullptr);

  Do("png " + TempFolder() + "/a b.png");
  const Picture picture = Picture::Decode(Files::Read(TempFolder() + "/a b.png")).value();
  ASSERT_EQ(picture.width, 360);
  // Four bytes a pixel, row by row: this is the pixel at 31, 46, just inside the button's corner.
  EXPECT_THAT(std::span(picture.rgba).subspan((46 * 360 + 31) * 4, 4), ElementsAre(255, 0, 0, 255));

  // The name must match whole, or RePlay could be taken for Play. The press at 280, 320 then hits
  // RePlay's centre.
  Do("tap Play");
  Do("down 280 320");
  Do("up 280 320");
  EXPECT_THAT(clicks_, ElementsAre("Play", "RePlay"));
}

TEST_F(Driver, CannotReachAButtonUnderAMask) {
  AddButton("Play", {});
  // Added after the button, the mask lies over it and takes the pointer. The button stays listed,
  // but as one that cannot be pressed.
  canvas_->AddChild("Mask").Stretch().Add<PointerTarget>();
  EXPECT_EQ(Entry("Test/Play")["button"], false);
  Do("tap Play");
  EXPECT_THAT(clicks_, ElementsAre());
}

TEST_F(Driver, ReportsAClippedTextOnceItHasBeenOnScreen) {
  GameObject& label = canvas_->AddChild("Label", {5000, 0}, {40, 40});
  label.Add<Text>("Far too long");
  Do("wait 0.1");
  EXPECT_EQ(Do("stats")["clipped"], Json::array());
  label.SetLocalPosition({});
  Do("wait 0.1");
  // Hiding the label does not take back the report: what was clipped while on screen stays in the
  // statistics.
  label.SetActive(false);
  EXPECT_EQ(Do("stats")["clipped"], Json{"Test/Label: Far too long"});
  Diagnostics::Clear();
}

TEST_F(Driver, ListsWindowsAndThenPages) {
  Do("wait 5");
  AddButton("WalletPage", {}).tag = kPageTag;
  Strings expected = Windows();
  ASSERT_EQ(expected.back(), "WalletPage");
  Do("open test1Window");
  // Pages stay behind all windows in the list, so the new window goes just before the last entry.
  expected.insert(expected.end() - 1, "test1Window");
  EXPECT_EQ(Windows(), expected);
}

TEST_F(Driver, MovesGameTimeAndTheWallClock) {
  const uint64_t frame = Time::Frame();
  const double now = Clock::Now();
  Do("wait 1");
  Do("wait 0.3 0.1");
  Do("clock -100");
  // One second at 60 frames is 60, and 0.3 seconds in steps of 0.1 are 3 more. The clock command
  // runs no frame.
  EXPECT_EQ(Time::Frame() - frame, 63u);
  EXPECT_NEAR(Clock::Now() - now, -98.7, 1e-3);
}

TEST_F(Driver, RefusesBadCommandsAndGoesOn) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "unknown"},          {"open Door", "Door"},
      {"dance", "dance"},       {"wait", "usage"},
      {"look up", "usage"},     {"wait 1s", "1s"},
      {"wait nan", "nan"},      {"wait 1 0", "forwards"},
      {"tap Nobody", "Nobody"}, {"png /nowhere/a.png", "/nowhere"},
  };
  for (const auto& [command, error] : cases) {
    EXPECT_THAT(Try(command).value("error", ""), HasSubstr(error)) << command;
  }
  // Extra blanks and a carriage return are accepted, and the driver still works after all the
  // refusals.
  Do("  wait  0.1 \r");
}

}  // namespace
}  // namespace fp
