// A new player's way from the first launch to level 26, by pointer alone.
#include <fmt/core.h>

#include "board/game_manager.h"
#include "drive/sight.h"
#include "framework/core/record_manager.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "journeys/journey.h"
#include "level/game_scene.h"
#include "level/tutorial/game_guid.h"

namespace fp {
namespace {

constexpr int kLastLesson = 25;

class FirstLevels : public Journey, public ::testing::WithParamInterface<const char*> {
 protected:
  // The new scene counts only once the old one is gone, as Instance may still point to the old one
  // for a while. On the first call there is no old scene, so any instance will do.
  void WaitForNewLevel() {
    const Ref<GameScene> before = std::exchange(level_, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !before && GameScene::Instance; }));
    level_ = GameScene::Instance;
  }

  // Closes whatever comes up over the result, and taps until the start window is there.
  void TapThroughResult() {
    for (int taps = 0; !IsOpen("PlayWindow"); ++taps) {
      ASSERT_LT(taps, 30) << ::testing::PrintToString(Windows());
      const char* const kWaysOut[] = {"CloseButton", "CloseButton2", "closeBtn", "RefuseButton"};
      // Takes the first way out that can be pressed at this moment; with none, a press on the open
      // screen moves the result along. The limit of 30 turns an endless result into a failure.
      if (const auto way = std::ranges::find_if(kWaysOut, CanTap); way != std::end(kWaysOut)) {
        Do(fmt::format("tap {}", *way));
      } else {
        Do("down 360 300");
        Do("up 360 300");
      }
      Do("wait 1 0.05");
    }
    Do("wait 0.5");
  }

  void PressPlay() {
    // When the pointing finger is on screen, what it points from, its parent, is tapped before the
    // start button.
    if (const auto finger = drive::FindOnScreen("shouzhi")) Tap(finger->object->Parent());
    Do("tap StartBtn");
    WaitForNewLevel();
  }

  Ref<GameScene> level_;
};

TEST_P(FirstLevels, LeadThroughEveryLesson) {
  Start({"--country", GetParam()});
  Do("frame 0.05");
  WaitForNewLevel();
  UserData& user = UserData::Instance();
  int losses = 0;
  // The level moves on only after a win, so a lost level is played again.
  for (int level = 1; level <= kLastLesson;) {
    SCOPED_TRACE(fmt::format("level {}", level));
    const std::string result = Do("bot")["result"];
    ASSERT_NE(result, "stuck");
    if (result == "won") {
      const GameGuid& guide = GameGuid::Instance;
      const bool learnt[] = {guide.skill1, guide.skill2, guide.skill3, guide.skill4};
      // Buckets are numbered from 1 and the flags from 0, so bucket 2 is learnt[1].
      for (const int bucket : Lesson::Of(level).buckets) EXPECT_TRUE(learnt[bucket - 1]) << bucket;
      if (Lesson::Of(level).prop != 0) {
        EXPECT_EQ(guide.steps, 3);
      }
      EXPECT_EQ(GameManager::Instance->useLongLine, level == 12);
      ++level;
    } else {
      // Three losses are allowed over the whole run, each costing one of the five lives; the
      // fourth ends the test.
      ASSERT_LT(++losses, 4);
    }
    TapThroughResult();
    // After a win this is already the next level, after a loss the same one. The last win shows
    // level 26.
    ASSERT_EQ(
        TextOf("LevelNumberText"),
        fmt::format(fmt::runtime(GetParam() == std::string("cn") ? "第{}关" : "Level {}"), level));
    EXPECT_EQ(user.GetUserLoveCount(), 5 - losses);
    PressPlay();
  }

  EXPECT_EQ(user.GetPassLevel(), kLastLesson);
  // Each level pays 30 coins once, so 25 levels make 750; lost tries must add nothing.
  EXPECT_EQ(user.GetUserGold(), 30 * kLastLesson);
  EXPECT_EQ(RecordManager::GetIntRecord(UserDataKey::Group, UserDataKey::ChestCount, 0),
            kLastLesson);
  for (int item = 0; item < UserData::kPropCount; ++item) EXPECT_EQ(user.GetProps(item), 3) << item;
}

INSTANTIATE_TEST_SUITE_P(Countries, FirstLevels, ::testing::Values("us", "cn"));

}  // namespace
}  // namespace fp
