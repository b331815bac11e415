// What covers a screen hides it: the splash while it stands, and the veil of a window or page that
// opens over a level's result, whose texts must not read through those of the window.
#include "engine/render/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "journeys/map_journey.h"

namespace fp {
namespace {

// How much of what is drawn before the first visible text `under` the veils drawn after it hide,
// from 0 (nothing) to 1 (all).
float HiddenUnder(const std::string& under) {
  const std::vector<Stage::Item> items = Stage::Visible();
  const auto text = std::ranges::find_if(items, [&](const Stage::Item& item) {
    const auto* shown = dynamic_cast<const Text*>(item.visual);
    return shown && shown->text == under;
  });
  if (text == items.end()) throw std::runtime_error("no text reads " + under);
  float through = 1;
  for (auto item = text; item != items.end(); ++item) {
    const auto* image = dynamic_cast<const Image*>(item->visual);
    if (!image || image->gameObject().name != "Shade") continue;
    through *= 1 - image->color.a * item->placement.opacity;
  }
  return 1 - through;
}

class Covering : public MapJourney {
 protected:
  // Wholly hidden, but for rounding.
  static bool IsHidden(const std::string& under) { return HiddenUnder(under) > 0.99f; }
  void WinLevel(int level) {
    StartOnMap(level - 1, {"--country", "us"});
    Do("level " + std::to_string(level));
    Do("wait 6");
    ASSERT_EQ(Do("bot")["result"], "won");
    Do("wait 3");
  }
};

TEST_F(Covering, TheSplashHidesTheFirstLevelUntilItFades) {
  Start({"--country", "us"});
  const auto splash = [] {
    for (const Stage::Item& item : Stage::Visible()) {
      if (item.visual->gameObject().name == "Picture" &&
          item.visual->gameObject().Parent()->name == "splash_bg") {
        return item.placement.opacity;
      }
    }
    return 0.f;
  };
  const struct {
    float at, least, most;
  } moments[] = {{0.15f, 0.99f, 1}, {0.3f, 0.99f, 1}, {0.5f, 0.95f, 1}, {1.2f, 0, 0}};
  float now = 0;
  for (const auto& [at, least, most] : moments) {
    Do("wait " + std::to_string(at - now));
    now = at;
    EXPECT_GE(splash(), least) << at;
    EXPECT_LE(splash(), most) << at;
  }
  EXPECT_EQ(Scene(), "GameScene");
}

TEST_F(Covering, TheMysteryBoxAndItsRewardHideTheWinPanel) {
  WinLevel(6);
  ASSERT_TRUE(IsOpen("mysteriousBoxUIWindow"));
  EXPECT_TRUE(IsHidden("Level Complete!"));
  Do("tap AgreementButton");
  Do("wait 4");
  ASSERT_TRUE(CanTap("ObtainButton"));
  EXPECT_TRUE(IsHidden("Tap to continue"));
}

TEST_F(Covering, TheRewardPopupAndTheNextLevelsStartWindowHideTheWinPanel) {
  WinLevel(7);
  ASSERT_TRUE(CanTap("ObtainButton"));
  EXPECT_TRUE(IsHidden("Level Complete!"));
  Do("wait 2");
  Do("tap closeBtn");
  Do("wait 3");
  Do("tap textwenzi");
  Do("wait 4");
  ASSERT_TRUE(IsOpen("PlayWindow"));
  EXPECT_TRUE(IsHidden("Level Complete!"));
  EXPECT_TRUE(IsHidden("Double Coins"));
}

// The map is where the player is, so a window over it keeps its own veil: the level's start
// window dims the map, the wheel's deeper veil all but hides it.
TEST_F(Covering, WindowsOverTheMapKeepTheirOwnVeils) {
  StartOnMap(1, {"--country", "us"});
  Do("tap Level2/node");
  Do("wait 2");
  ASSERT_TRUE(IsOpen("PlayWindow"));
  EXPECT_LT(HiddenUnder("Gifts"), 0.8f);
  Do("tap PlayWindow/m_uiRoot/Dialog/CloseButton");
  Do("wait 1");
  Do("tap LotterButton");
  Do("wait 2");
  ASSERT_TRUE(IsOpen("LotterUIWindow"));
  EXPECT_NEAR(HiddenUnder("Gifts"), 0.9f, 0.01f);
}

}  // namespace
}  // namespace fp
