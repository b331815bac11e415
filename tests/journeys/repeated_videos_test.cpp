// A video earns once, and only when the game asked for it: the host may report one video again, or
// report one that nobody asked for.
#include "journeys/meta_journey.h"
#include "level/around_level.h"
#include "level/panels/win_panel_ui.h"
#include "platform/host/android_manager.h"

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
    std::string opening, button, channel, zone;
    std::function<int()> earned;
  };
  const Case cases[] = {
      {"GoldAdd", "WatchVideo", "get_gold_window", "GetGoldVideo", [] { return Gold(); }},
      {"LoveAdd", "LoveObj1/BuyLoveBtn", "HalfHourFreeLivesVideo", "HalfHourFreeLivesVideo",
       // In tens of minutes, so that the seconds that pass meanwhile do not count.
       [] { return (UserData::Instance().getLoveInfinite() + 300) / 600; }},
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
    // The same video, as the older adapter would hear of it.
    ReportAgain("AndroidManager VideoAdCallBack " + each.zone, 1);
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

// Every zone of the older adapter that the game asks for, as the player meets it: on the map, then
// in a level.
class EveryZone : public AroundLevel {
 protected:
  static int Gold() { return User().GetUserGold(); }
  static int AllProps() {
    int props = 0;
    for (int prop = 0; prop < UserData::kPropCount; ++prop) props += User().GetProps(prop);
    return props;
  }
  static int Today(const std::string& counter) {
    return Record(UserDataKey::Group, counter + Util::GetNowTime_Day());
  }
  void Tap(const std::string& name) {
    Do("tap " + name);
    Do("wait 0.5 0.05");
  }
  // Long enough for the wheel to stop and for any reward to be counted.
  void Report(const std::string& zone) {
    Do("send AndroidManager VideoAdCallBack " + zone);
    Do("wait 9 0.05");
    ASSERT_TRUE(RunUntil([this] { return !IsOpen("RewardWindow"); }));
  }
};

TEST_F(EveryZone, AReportPaysOnlyForAVideoAskedAndOnlyOnce) {
  struct Case {
    std::string zone;
    std::function<void()> reach, ask;
    std::function<int()> earned;
  };
  const Case cases[] = {
      {"GetGoldVideo", [this] { Tap("GoldAdd"); }, [this] { Tap("WatchVideo"); }, Gold},
      {"HalfHourFreeLivesVideo", [this] { Tap("LoveAdd"); }, [this] { Tap("LoveObj1/BuyLoveBtn"); },
       [] { return Today(UserDataKey::HalfHourFreeLivesVideoCount); }},
      {"LotterVideo", [this] { Tap("LotterButton"); }, [this] { Tap("WatchVideo"); },
       [] { return Today(UserDataKey::LotterCount); }},
      {"WinChestVideo",
       [this] {
         Do("open AdChestWindow");
         Do("wait 1");
       },
       [this] { Tap("OpenButton"); }, [] { return Gold() + AllProps(); }},
      {"BuyBubbleMove",
       [this] {
         Do("level 30");
         WaitUntilReady();
         RunOutOfMoves();
       },
       [this] { Press("FreeVideoButton"); }, [] { return Level().MoveNum; }},
      {"WinFreeVideo",
       [this] {
         Fire("A", {1, 0});
         ASSERT_TRUE(RunUntil([] { return Level().WinPanel->Get<WinPanelUI>()->IsWin; }));
         Do("wait 0.5");
       },
       [this] { Press("FreeVideo"); }, [] { return std::stoi(TextOf("GoldNumText")); }},
  };
  WriteLevel({.rows = kOneElf, .moves = 3, .target = 1, .number = 30});
  StartAs(29);
  // The host answers no video by itself: only the reports below come.
  Do("videos skip");
  for (const Case& each : cases) {
    each.reach();
    const int before = each.earned();
    Report(each.zone);
    EXPECT_EQ(each.earned(), before) << each.zone << " unasked";
    each.ask();
    Report(each.zone);
    const int once = each.earned();
    EXPECT_NE(once, before) << each.zone << " asked";
    Report(each.zone);
    Report(each.zone);
    EXPECT_EQ(each.earned(), once) << each.zone << " reported again";
    if (!GameScene::Instance) {
      Do("wait 4");
      // The chest opens the start window once it has paid; the top bar stays.
      for (const std::string& window : Windows()) {
        if (window != "TopUIWindow") UIManager::CloseUIWindow(window);
      }
      Do("wait 0.5");
    }
  }
}

}  // namespace
}  // namespace fp
