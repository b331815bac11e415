// A video earns once, and only when the game asked for it: the host may report one video again, or
// report one that nobody asked for.
#include "journeys/meta_journey.h"

namespace fp {
namespace {

class RepeatedVideos : public MetaJourney {
 protected:
  void ReportAgain(const std::string& report, int times) {
    for (int time = 0; time < times; ++time) {
      Do("send " + report);
      Do("wait 1");
    }
    WaitForRewards();
  }
};

TEST_F(RepeatedVideos, AWindowsVideoPaysOnceHoweverOftenItIsReported) {
  struct Case {
    std::string opening, button, channel;
    std::function<int()> earned;
  };
  const Case cases[] = {
      {"GoldAdd", "WatchVideo", "get_gold_window", [] { return Gold(); }},
      {"LoveAdd", "LoveObj1/BuyLoveBtn", "HalfHourFreeLivesVideo",
       [] { return UserData::Instance().getLoveInfinite() / 60; }},
  };
  Store(UserDataKey::LoveCount, UserData::iLoveMaxAll);
  StartOnMap(0, {"--fake"});
  for (const Case& each : cases) {
    Tap(each.opening);
    Tap(each.button);
    WaitForRewards();
    const int once = each.earned();
    EXPECT_GT(once, 0) << each.channel;
    ReportAgain(R"(TambrelSystem NativeShowRewardVideoAd {"isSuccess":1,"channel":")" +
                    each.channel + R"("})",
                3);
    EXPECT_EQ(each.earned(), once) << each.channel;
  }
}

TEST_F(RepeatedVideos, TheWheelSpinsOnlyForTheVideoThatItAskedFor) {
  const std::string spins = UserDataKey::LotterCount + Util::GetNowTime_Day();
  StartOnMap(0, {"--fake"});
  Tap("LotterButton");
  ReportAgain("AndroidManager VideoAdCallBack LotterVideo", 1);
  EXPECT_EQ(Stored(spins), 0) << "before any video";
  Tap("WatchVideo");
  Do("wait 9 0.05");
  ASSERT_EQ(Stored(spins), 1);
  ReportAgain("AndroidManager VideoAdCallBack LotterVideo", 3);
  Do("wait 9 0.05");
  EXPECT_EQ(Stored(spins), 1) << "while the wheel rests";
}

TEST_F(RepeatedVideos, AStartVideoOnTheMapStartsNoLevel) {
  Store(UserDataKey::LoveCount, UserData::iLoveMaxAll);
  StartOnMap(0, {"--fake"});
  const std::string map = Scene();
  ReportAgain("AndroidManager VideoAdCallBack PlayVideo", 1);
  Do("wait 2");
  EXPECT_EQ(Scene(), map);
  EXPECT_EQ(Player().GetUserLoveCount(), UserData::iLoveMaxAll);
  EXPECT_FALSE(Player().PlaySkillUseViedo);
}

}  // namespace
}  // namespace fp
