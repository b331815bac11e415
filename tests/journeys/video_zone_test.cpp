// The two video zones whose windows do not ask the older adapter for their videos, as a host may
// still report them.
#include "framework/core/util.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "journeys/map_journey.h"
#include "journeys/small_level.h"
#include "platform/host/android_manager.h"

namespace fp {
namespace {

using StartVideo = MapJourney;
using WinVideo = SmallLevel;

TEST_F(StartVideo, StartsTheLevelWithItsBoosterAndCountsForAPayer) {
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::UserIsPay, 1);
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LoveCount, 5);
  StartOnMap(1, {"--fake"});
  Do("tap Level2/node");
  Do("wait 1");
  Do("send AndroidManager VideoAdCallBack PlayVideo");
  Do("wait 0.05");
  EXPECT_FALSE(IsOpen("PlayWindow"));
  EXPECT_TRUE(UserData::Instance().PlaySkillUseViedo);
  EXPECT_EQ(RecordManager::GetIntRecord(UserDataKey::Group,
                                        UserDataKey::PlayCount + Util::GetNowTime_Day(), 0),
            1);
  Do("wait 1");
  EXPECT_EQ(Scene(), "GameScene");
}

TEST_F(WinVideo, DoublesTheGoldOnceAndOnlyOnTheWinPanel) {
  const auto watch = [this] { Do("send AndroidManager VideoAdCallBack WinFreeVideo"); };
  Play({.rows = {"A AJ B"}, .moves = 2, .target = 1});
  watch();
  Fire("A", {1, 0});
  Do("wait 15");
  EXPECT_EQ(TextOf("GoldNumText"), "30");
  // The panel asks; the host reports the video to the older adapter alone.
  Do("videos skip");
  Do("tap FreeVideo");
  Do("wait 0.5");
  EXPECT_EQ(TextOf("GoldNumText"), "30");
  watch();
  watch();
  Do("wait 1");
  EXPECT_EQ(TextOf("GoldNumText"), "60");
}

}  // namespace
}  // namespace fp
