// How the map's windows lay out what they show: nothing covers what it should stand beside, and
// nothing reads upside down.
#include <cmath>

#include "drive/sight.h"
#include "engine/render/stage.h"
#include "engine/ui/image.h"
#include "journeys/meta_journey.h"
#include "level/streak/continuous_item_arranger.h"
#include "meta/wheel/lotter_ui_window.h"

namespace fp {
namespace {

class WindowLayout : public MetaJourney {
 protected:
  // Throws when it is not on the screen.
  static Rect RectOf(const std::string& name) {
    const std::optional<drive::Seen> seen = drive::FindOnScreen(name);
    // An empty rectangle in its place could overlap nothing, and a layout test would pass without
    // having looked at anything.
    if (!seen) throw std::runtime_error("nothing visible is called " + name);
    return seen->rect;
  }
};

TEST_F(WindowLayout, EachSignInAmountStandsClearOfItsPicture) {
  StartOnMap();
  Tap("SignButton");
  for (int day = 1; day <= 7; ++day) {
    const std::string cell = "Day" + std::to_string(day) + "/";
    // The picture is grown by one on its sides, so a text that just touches it fails too.
    EXPECT_FALSE(RectOf(cell + "IconImage").Grown(1).Overlaps(RectOf(cell + "IconNumText"))) << day;
  }
}

TEST_F(WindowLayout, TheWalletsToastCoversNoControlNorTheTip) {
  StartOnMap(0, {"--country", "us"});
  Tap("CashInfoBt");
  const std::string tip = TextOf("shortTip");
  // Two blank texts would also be equal, so the tip must say something before the toast is
  // compared with it.
  ASSERT_FALSE(tip.empty());
  Tap("WithdrawButton");
  EXPECT_EQ(TextOf("Toast/messageTransform"), tip);
  const Rect toast = RectOf("Toast/backgroundTransform");
  EXPECT_FALSE(toast.Overlaps(RectOf("shortTip")));
  int controls = 0;
  for (const drive::Seen& seen : drive::SeeScreen()) {
    // What is no button at all gives no value here, and is passed over like a button that cannot
    // be used.
    if (!seen.IsUsableButton().value_or(false)) continue;
    ++controls;
    EXPECT_FALSE(toast.Overlaps(seen.rect)) << seen.path;
  }
  // Shows that the loop did compare the toast with controls; with none on the screen it would pass
  // unnoticed.
  EXPECT_GE(controls, 5);
}

// With a streak, so that every part of the preview shows.
TEST_F(WindowLayout, TheStreakPreviewIsADialogThatHoldsAllItShows) {
  RecordManager::SaveRecord("LevelData", "SequenceWinCount", 3);
  StartOnMap();
  Do("open ContinousWinWindow");
  Do("wait 1");
  EXPECT_TRUE(Sees("ContinousWinWindow/m_bgMask/Shade"));
  EXPECT_FALSE(TextOf("ContinousWinWindow/m_uiRoot/Dialog/Ribbon/Title").empty());
  const Rect frame = RectOf("ContinousWinWindow/m_uiRoot/Dialog/Frame");
  int parts = 0;
  for (const drive::Seen& seen : drive::SeeScreen()) {
    // Leaves out the frame itself and the ribbon, the rays and the glow, which are not held to its
    // bounds.
    const bool isPart =
        seen.path.find("ContinousWinWindow/m_uiRoot/Dialog/") != std::string::npos &&
        !seen.path.ends_with("/Frame") && seen.path.find("/Ribbon") == std::string::npos &&
        seen.path.find("/Rays") == std::string::npos &&
        seen.path.find("/Glow") == std::string::npos;
    if (!isPart) continue;
    ++parts;
    // With two opposite corners inside, the whole rectangle is inside.
    EXPECT_TRUE(frame.Contains(seen.rect.min) && frame.Contains(seen.rect.max)) << seen.path;
  }
  EXPECT_GT(parts, 10);
}

// What a player sees of a switch: the topmost disc in it, and the marks drawn over that.
Strings FaceOf(const std::string& name) {
  const std::optional<drive::Seen> control = drive::FindOnScreen(name);
  if (!control) throw std::runtime_error("nothing visible is called " + name);
  Strings face;
  for (const Stage::Item& item : Stage::Visible()) {
    const auto* image = dynamic_cast<const Image*>(item.visual);
    if (!image || !image->sprite || !image->gameObject().IsUnder(*control->object)) continue;
    // Relies on the items coming in drawing order, the lowest first. Each disc drops what was
    // gathered so far, as it hides it: disc, icon, second disc, second icon leaves only the last
    // two.
    if (image->sprite->path.starts_with("Kit/round_")) face.clear();
    face.push_back(image->sprite->path);
  }
  return face;
}

// The sound and the music are switched in the wallet, in the settings and in the pause menu.
TEST_F(WindowLayout, EverySwitchOfTheSoundLooksAlike) {
  StartOnMap(0, {"--country", "us"});
  struct Sighting {
    std::string where;
    Strings on, off;
  };
  std::vector<Sighting> sightings;
  // Takes the face of each control as found, taps it, takes the face again and taps it back. The
  // tap back matters beyond the check: the three places switch the same sound and music, so one
  // left off here would swap on and off in the next place.
  const auto see = [&](const std::string& where, const std::string& sound,
                       const std::string& music) {
    for (const std::string& control : {sound, music}) {
      Sighting sighting{where + " " + control, FaceOf(control), {}};
      Tap(control);
      sighting.off = FaceOf(control);
      Tap(control);
      EXPECT_EQ(FaceOf(control), sighting.on) << sighting.where;
      sightings.push_back(sighting);
    }
  };
  Tap("CashInfoBt");
  see("wallet", "SoundSwitch", "MusicSwitch");
  // Each window is closed before the next place is visited, so that a name shared by two windows
  // finds the right control.
  Tap("walletUIWindow/m_uiRoot/Dialog/CloseButton");
  Tap("SettingButton");
  see("settings", "SoundButton", "MusicButton");
  Tap("SettingUIWindow/m_uiRoot/Dialog/CloseButton");
  Do("level 48");
  Do("wait 6");
  Tap("PauseButton");
  Do("wait 1");
  see("pause", "SoundButton", "MusicButton");
  // Three places with two controls each. The sound comes first in every pair, so entries 0 and 1
  // are the wallet's sound and music, which serve as the patterns for the others.
  ASSERT_EQ(sightings.size(), 6u);
  for (const Sighting& sighting : sightings) {
    EXPECT_NE(sighting.on, sighting.off) << sighting.where;
    // A sound and the music differ by their icon only.
    const Sighting& first = sightings[sighting.where.find("Music") != std::string::npos ? 1 : 0];
    EXPECT_EQ(sighting.on, first.on) << sighting.where;
    EXPECT_EQ(sighting.off, first.off) << sighting.where;
  }
}

class WheelLayout : public WindowLayout, public ::testing::WithParamInterface<std::string> {
 protected:
  // Of every prize's picture and amount on the screen, the most that one is turned from level.
  static float MostTurned(int& seen) {
    const LotterUIWindow& wheel = LotterUIWindow::Instance;
    float most = 0;
    seen = 0;
    for (const Stage::Item& item : Stage::Visible()) {
      const GameObject& object = item.visual->gameObject();
      // A prize's parts are drawn by the slot's object itself or by its direct children; anything
      // deeper is not counted.
      const bool isPrize = std::ranges::any_of(wheel.LotterIconObj, [&](const auto& slot) {
        return &object == slot.Get() || object.Parent().Get() == slot.Get();
      });
      if (!isPrize) continue;
      ++seen;
      // Carries the item's own up direction to the screen and measures its angle from straight up.
      // Level gives (0, 1) and 0 degrees, a quarter turn 90 and upside down 180; the sign, which
      // tells left from right, is dropped.
      const Vec2 up = item.toScreen.Vector({0, 1});
      most = std::max(most, std::abs(Degrees(std::atan2(up.x, up.y))));
    }
    return most;
  }
};

TEST_P(WheelLayout, ThePrizesStayLevelAtRestInASpinAndUnderThePointer) {
  StartOnMap(0, {"--country", GetParam()});
  Tap("LotterButton");
  // The moments build on one another: the second starts the spin and looks while the wheel turns,
  // and the third only waits on until that same spin is over.
  const struct {
    const char* moment;
    bool spin;
    float seconds;
  } moments[] = {{"at rest", false, 0.1f}, {"in a spin", true, 1.3f}, {"stopped", false, 6}};
  for (const auto& [moment, spin, seconds] : moments) {
    if (spin) Tap("WatchVideo");
    Do("wait " + std::to_string(seconds) + " 0.05");
    int seen = 0;
    EXPECT_LT(MostTurned(seen), 0.5f) << moment;
    // With no prize found the turn would be 0 and pass, so at least one item for each slot is
    // required.
    EXPECT_GE(seen, wheel::kSlots) << moment;
  }
}

INSTANTIATE_TEST_SUITE_P(Flavours, WheelLayout, ::testing::Values("us", "cn"));

}  // namespace
}  // namespace fp
