// The map's windows give what they owe exactly once, whatever happens to them.
#include <set>
#include <tuple>

#include "engine/animation/skeleton.h"
#include "engine/system/time.h"
#include "framework/player/map_data.h"
#include "framework/player/record_keys.h"
#include "journeys/meta_journey.h"
#include "meta/dialogs/cdkey_ui_window.h"
#include "meta/wheel/lotter_ui_window.h"
#include "platform/host/android_manager.h"

namespace fp {
namespace {

// Cuts the map's windows short by closing, destroying, quitting or killing, and checks in the
// stored records that chests, piggy banks, spins and sign-ins are still paid exactly once. A test
// stores its records first, then starts the game on the map or lets a run apart from its own play
// through PlayEarlier(), DriveApart() or KillAfter(). After such a run the record cache is
// cleaned, so that the checks read what that run wrote. A second fixture tries the developer
// panel's inputs, good and bad.
class MapRewards : public MetaJourney {
 protected:
  // The ways in which the window on top can go before its time.
  std::vector<std::function<void()>> Interruptions() {
    // The first goes through the window's own button, as a player would; the other two go past it.
    // It uses a plain "tap", since Tap() would add a wait and shift the moment under test.
    return {[this] { Do("tap CloseButton"); }, [] { UIManager::CloseAllUI(); },
            [] { UIManager::DestroyAllUI(); }};
  }
  void ExpectChestsOpened(int chests) {
    EXPECT_EQ(Stored(UserDataKey::ChestGrade), chests);
    EXPECT_EQ(AllProps(), 4 * chests);
    // Unlimited lives run down while the test plays. Nine interrupted chests take about a minute
    // of game time, which the 120 seconds allow for, while one missing hour would still show.
    EXPECT_NEAR(Player().getLoveInfinite(), 3600 * chests, 120);
  }
};

TEST_F(MapRewards, AChestIsSpentOnceAndPaysOnceHoweverItsOpeningEnds) {
  Store(UserDataKey::ChestCount, 100);
  StartOnMap();
  int opened = 0;
  for (const auto& interrupt : Interruptions()) {
    for (const char* seconds : {"0.5", "2.4", "5"}) {
      Do("open ChestUIWindow");
      Do(std::string("wait ") + seconds + " 0.05");
      interrupt();
      Do("wait 4 0.1");
      ExpectChestsOpened(++opened);
      // From the third chest on the price is 15 passes, so this refill keeps the next round's
      // chest affordable.
      Store(UserDataKey::ChestCount, Stored(UserDataKey::ChestCount) + 15);
    }
  }
  // Nine chests cost 5 + 10 + 7 * 15 = 120 passes and nine refills bring 135, so 100 becomes 115.
  // A chest spent twice, or not at all, would change the sum.
  EXPECT_EQ(Stored(UserDataKey::ChestCount), 100 + 10 + 5);
}

TEST_F(MapRewards, AChestCountBeyondAnyPlayReadsAsNoPassesAndTheChestStaysShut) {
  ExpectError("The record ChestCount holds");
  // Ten above the smallest int, so subtracting the third chest's 15 passes would overflow. The
  // count has to read as 0, which leaves all 15 to go in CenterText.
  Store(UserDataKey::ChestCount, -2'147'483'638);
  Store(UserDataKey::ChestGrade, 2);
  StartOnMap();
  Tap("BoxClose");
  ASSERT_TRUE(IsOpen("ChestUIWindow"));
  EXPECT_THAT(TextOf("CenterText"), testing::EndsWith(" 15"));
  Tap("ContinueButton");
  EXPECT_FALSE(IsOpen("ChestUIWindow"));
  EXPECT_EQ(Stored(UserDataKey::ChestGrade), 2);
}

TEST_F(MapRewards, ExactlyEnoughGoldBuysTheLivesRefill) {
  Store(UserDataKey::LoveCount, 2);
  Store(UserDataKey::FullLoveTime, kStart + 4000);
  StartOnMap();
  Tap("LoveAdd");
  // The price comes from the button, so the test holds for whatever the refill costs and tries
  // both sides of it: one coin less and the exact sum.
  const int price = std::stoi(TextOf("LoveObj0/BuyLoveBtn/Image/Text"));
  Player().SetUserGold(price - 1);
  Tap("LoveObj0/BuyLoveBtn");
  EXPECT_TRUE(IsOpen("AdGoldUIWindow"));
  EXPECT_EQ(Gold(), price - 1);

  Tap("CloseButton");
  Player().SetUserGold(price);
  // The lives shop gave way to the gold window, so it has to be opened again.
  Tap("LoveAdd");
  Tap("LoveObj0/BuyLoveBtn");
  WaitForRewards();
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Player().GetUserLoveCount(), UserData::iLoveMaxAll);
}

TEST_F(MapRewards, QuittingDuringAChestsRevealSpendsItAndPaysAll) {
  Store(UserDataKey::ChestCount, 5);
  // The run ends two seconds into the reveal, with the five passes of a first chest at stake. The
  // next start must find them spent and the whole chest paid.
  PlayEarlier({"tap BoxOpen", "wait 2"});
  StartOnMap();
  ExpectChestsOpened(1);
  EXPECT_EQ(Stored(UserDataKey::ChestCount), 0);
}

TEST_F(MapRewards, AChestCutShortByACrashPaysOnlyTheRest) {
  Store(UserDataKey::ChestCount, 5);
  // A chest gives gold, unlimited lives and four props. With two rewards marked as revealed the
  // gold is not paid again, the four props still are, and the counter returns to 0 for the next
  // chest.
  Store(UserDataKey::ChestRevealed, 2);
  StartOnMap();
  Tap("BoxOpen");
  TapWhenReady("ClaimButton");
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(AllProps(), 4);
  EXPECT_EQ(Stored(UserDataKey::ChestRevealed), 0);
}

TEST_F(MapRewards, APaidPiggyBankPaysOnceWhateverHappensToItsWindow) {
  StartOnMap();
  int paid = 0;
  for (const auto& interrupt : Interruptions()) {
    // Before the break, between break and payout, and afterwards.
    for (const char* seconds : {"0.5", "1.55", "5"}) {
      // The bank is filled anew for each round. No window is opened by hand, because the purchase
      // brings up jinzuUIWindow itself.
      Store(UserDataKey::JinZhuGold, 450);
      Purchase("piggy_bank");
      Do(std::string("wait ") + seconds + " 0.05");
      ASSERT_TRUE(IsOpen("jinzuUIWindow"));
      interrupt();
      Do("wait 4 0.1");
      // The macro evaluates its arguments once, so the expected total grows by one bank a round:
      // 450, 900 and so on up to 4050.
      EXPECT_EQ(Gold(), paid += 450);
      EXPECT_EQ(Player().GetJinZhuGold(), 0);
    }
  }
}

TEST_F(MapRewards, APiggyBankBoughtJustBeforeQuittingIsPaid) {
  Store(UserDataKey::JinZhuGold, 450);
  // Half a second is before the bank breaks, so the payout is still pending when the run quits.
  // After the restart it must have been made once, not lost or doubled.
  PlayEarlier({"send AndroidManager PaySuccessCallBack flinderpop.piggy_bank", "wait 0.5"});
  StartOnMap();
  EXPECT_EQ(Gold(), 450);
  EXPECT_EQ(Player().GetJinZhuGold(), 0);
}

TEST_F(MapRewards, APiggyBankBoughtInTheLastFrameIsPaidBeforeTheGameEnds) {
  Store(UserDataKey::JinZhuGold, 600);
  Store(UserDataKey::GoldNumBer, 1000);
  // No wait follows the purchase and the game is not started again before the checks, so the
  // earlier run itself must pay: 1000 + 600 = 1600.
  PlayEarlier({"send AndroidManager PaySuccessCallBack flinderpop.piggy_bank"});
  EXPECT_EQ(Stored(UserDataKey::UserIsPay), 1);
  EXPECT_EQ(Gold(), 1600);
  EXPECT_EQ(Player().GetJinZhuGold(), 0);
}

TEST_F(MapRewards, WhatTheHostSentJustBeforeAQuitIsStillHandled) {
  // The lives shop asks for the video, which the host reports to the older adapter alone.
  PlayEarlier({"videos skip", "tap LoveAdd", "wait 0.5 0.05", "tap LoveObj1/BuyLoveBtn",
               "send AndroidManager PaySuccessCallBack flinderpop.coins_099",
               "send AndroidManager VideoAdCallBack HalfHourFreeLivesVideo"});
  // Both messages came as the run's last commands: coins_099 is worth 1000 gold and the video half
  // an hour of unlimited lives.
  EXPECT_EQ(Gold(), 1000);
  EXPECT_NEAR(Player().getLoveInfinite(), 1800, 120);
}

TEST_F(MapRewards, ThePiggyAppearsAndThenStandsAtEveryOpening) {
  StartOnMap();
  // Opened repeatedly, since a window shown again must replay the appearance and not stay in the
  // standing pose of the last time.
  for (int opening = 0; opening < 3; ++opening) {
    Tap("JinzuButton");
    const Skeleton& piggy = GameObject::Find("jinzuSkeleton")->Get<Skeleton>();
    EXPECT_EQ(piggy.Current(), "jinzhu_appear");
    Do("wait 3 0.1");
    EXPECT_EQ(piggy.Current(), "jinzhu_stand");
    Tap("CloseButton");
  }
}

TEST_F(MapRewards, TwoPurchasesInOneFrameAreBothCredited) {
  Store(UserDataKey::JinZhuGold, 450);
  StartOnMap();
  Tap("ShopButton");
  // Direct calls leave no frame between the purchases, so a later one must not overwrite an
  // earlier one that is still waiting to be shown.
  for (const char* product : {"coins_099", "bundle_299", "piggy_bank"}) {
    AndroidManager::Instance().PaySuccessCallBack(std::string("flinderpop.") + product);
  }
  WaitForRewards();
  // The coins give 1000, the bundle 2400 and three props, and the bank its 450.
  EXPECT_EQ(Gold(), 1000 + 2400 + 450);
  EXPECT_EQ(AllProps(), 3);
  Tap("CloseButton");
  EXPECT_EQ(TextOf("GoldNumText"), "3850");
}

TEST_F(MapRewards, AVideoForAClosedWindowIsIgnored) {
  StartOnMap();
  // Each window asks for its video, which the host reports to the older adapter alone.
  Do("videos skip");
  for (const auto& [window, button, zone] : {std::tuple<std::string, std::string, std::string>{
                                                 "LotterUIWindow", "WatchVideo", "LotterVideo"},
                                             {"AdChestWindow", "OpenButton", "WinChestVideo"},
                                             {"AdGoldUIWindow", "WatchVideo", "GetGoldVideo"}}) {
    // The video is reported once while the window is still sliding out and once, a second later,
    // when it is hidden.
    for (const bool hidden : {false, true}) {
      Do("open " + window);
      Do("wait 0.5");
      Do("tap " + button);
      UIManager::CloseUIWindow(window);
      if (hidden) Do("wait 1");
      Do("send AndroidManager VideoAdCallBack " + zone);
      Do("wait 8 0.1");
      // One sum covers all three windows: a payout would raise the gold, and a spin would store
      // its time.
      EXPECT_EQ(Gold() + Stored(UserDataKey::LotterLastTime), 0)
          << window << (hidden ? " once it is hidden" : " while it leaves");
    }
  }
}

TEST_F(MapRewards, TheWheelStopsOnThePrizeThatItDrawsAndGrants) {
  const std::string today = Util::GetNowTime_Day();
  Store(UserDataKey::LoveCount, 5);
  // One spin is already counted, because the day's first spin has a fixed prize and would ignore
  // the list of slots drawn.
  Store(UserDataKey::LotterCount + today, 1);
  StartOnMap();
  // The eighth draw of a run takes the one slot that is left: the gold, then the arrow. A player
  // without lives gets the first prize whatever is drawn.
  struct Spin {
    int slot;
    const char* others;
    bool outOfLives = false;
  };
  for (const auto& [slot, others, outOfLives] :
       {Spin{1, "0,2,3,4,5,6,7"}, Spin{6, "0,1,2,3,4,5,7"}, Spin{0, "0,2,3,4,5,6,7", true}}) {
    Store(UserDataKey::ZhuanpanOldData + today, std::string(others));
    // Skips the five minutes that must pass between two spins.
    Do("clock 300");
    if (outOfLives) {
      Store(UserDataKey::LoveCount, 0);
      // Five missing lives at 1800 seconds each make 9000, so none grows back before the spin is
      // over.
      Store(UserDataKey::FullLoveTime, Util::GetNowTime() + 9000);
    }
    Tap("LotterButton");
    Tap("WatchVideo");
    Do("wait 6.5 0.05");
    WaitForRewards();
    const LotterUIWindow& wheel = LotterUIWindow::Instance;
    const Vec2 way = wheel.LotterIconObj[slot]->Position() - wheel.YuanPan->Position();
    // With x passed first, atan2 measures the angle from the y axis, so 0 means that the slot's
    // icon stands exactly on it. An offset of (1, 4) gives 14.0 degrees and passes; (1, 3) gives
    // 18.4 and fails.
    EXPECT_LE(std::abs(std::atan2(way.x, way.y)) * 180 / kPi, 14.1f) << slot;
    Tap("CloseButton");
  }
  // The spins pay in turn 300 gold, one prop 4 and lives, so neither total may hold anything from
  // the third.
  EXPECT_EQ(Gold(), 300);
  EXPECT_EQ(Player().GetProps(4), 1);
  EXPECT_EQ(AllProps(), 1);
}

// A real kill at moments before and after the draw, each on a day of its own, whose first spin wins
// two lives. The restart finds the spin with its prize paid, or no spin at all.
TEST_F(MapRewards, AKillAfterASpinLeavesItWhollyStoredOrNotAtAll) {
  // As a kill between the spin and its payment would leave it, for the first restart to pay.
  Store(UserDataKey::OwedRewards, "1_2_300");
  Store(UserDataKey::OwedRewardNext, 2);
  for (const double moment : {1.0, 3.3, 4.5, 6.0, 7.2}) {
    // Ten times the moment gives each round its own day: 1.0 is day 10 and 3.3 is day 33. The spin
    // count is kept by day, so each round starts with its first spin.
    const int64_t now = kStart + std::lround(moment * 10) * kDay;
    const std::string day = Clock::FormatLocal("%Y%m%d", static_cast<double>(now));
    RecordManager::CleanCache();
    Store(UserDataKey::FirstInGame, 1);
    Store(UserDataKey::LoveCount, 5);
    const Strings at = {"--fake", "--now", std::to_string(now)};
    KillAfter({"wait 3", "tap LotterButton", "wait 0.5", "tap WatchVideo",
               "wait " + std::to_string(moment)},
              at);
    DriveApart({"wait 3"}, at);
    RecordManager::CleanCache();
    const int spins = Stored(UserDataKey::LotterCount + day);
    // The draw falls between 1.0 and 3.3 seconds after the tap, so the first kill finds no spin
    // and the later ones find one, with lives at 5 + 2 = 7.
    EXPECT_EQ(spins, moment > 3 ? 1 : 0) << moment;
    EXPECT_EQ(Stored(UserDataKey::LoveCount), 5 + 2 * spins) << moment;
    EXPECT_EQ(Stored(UserDataKey::LotterLastTime) > 0, spins > 0) << moment;
    EXPECT_EQ(RecordManager::GetStringRecord(UserDataKey::Group, UserDataKey::OwedRewards, ""), "");
    // This record is not kept by day, so it is cleared or the next round would see the old spin's
    // time.
    Store(UserDataKey::LotterLastTime, 0);
  }
  // The spins win lives alone. This gold is the reward stored as owed at the top, paid by the
  // first restart and not again by the other four.
  EXPECT_EQ(Gold(), 300);
}

TEST_F(MapRewards, AKillAfterASignInFindsTheDayClaimedAndPaid) {
  for (const double moment : {0.02, 0.5, 1.2, 1.8}) {
    const int64_t now = kStart + std::lround(moment * 100) * kDay;
    const std::string day = Clock::FormatLocal("%Y%m%d", static_cast<double>(now));
    RecordManager::CleanCache();
    Store(UserDataKey::FirstInGame, 1);
    // Every round claims the first day's 100 gold again, on a date of its own. The gold adds up
    // over the rounds, hence the comparison with the amount read beforehand.
    RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::SignCount, 0);
    const int gold = Gold();
    const Strings at = {"--fake", "--now", std::to_string(now)};
    KillAfter(
        {"wait 3", "tap SignButton", "wait 1", "tap SignButton", "wait " + std::to_string(moment)},
        at);
    DriveApart({"wait 3"}, at);
    RecordManager::CleanCache();
    EXPECT_EQ(RecordManager::GetIntRecord(LevelDataKey::Group, LevelDataKey::iSignOK + day, 0), 1)
        << moment;
    EXPECT_EQ(Gold(), gold + 100) << moment;
  }
}

TEST_F(MapRewards, TheWheelRepeatsNoSlotInARunOfEightDraws) {
  StartOnMap();
  for (int run = 0; run < 5; ++run) {
    std::set<int> slots;
    // The header has no increment, because kDrawAgain is no draw and must not count towards the
    // eight.
    for (int draws = 0; draws < 8;) {
      const int slot = wheel::RandomQuanzhong("20250616");
      if (slot == wheel::kDrawAgain) continue;
      slots.insert(slot);
      ++draws;
    }
    EXPECT_EQ(slots.size(), 8);
  }
}

TEST_F(MapRewards, ADamagedListOfTheDaysDrawsStillLetsASpinFinish) {
  ExpectError("reads without its entry \"x\", which is not a number");
  const std::string today = Util::GetNowTime_Day(), key = "ZhuanpanOldData" + today;
  Store("LotterCount" + today, 1);
  // Seven slots are drawn but for the entry that is not one, which leaves only the gold.
  Store(key, std::string("0,2,x,3,4,5,6,7"));
  StartOnMap();
  Tap("LotterButton");
  Tap("WatchVideo");
  Do("wait 6.5 0.05");
  WaitForRewards();
  EXPECT_EQ(Gold(), 300);
  // The list is written back without the "x" and with the gold's slot 1 at its end, which
  // completes the run of eight.
  EXPECT_EQ(RecordManager::GetStringRecord("UserData", key, ""), "0,2,3,4,5,6,7,1");
  EXPECT_EQ(Stored("LotterCount" + today), 2);
  Tap("CloseButton");
  EXPECT_FALSE(IsOpen("LotterUIWindow"));
}

TEST_F(MapRewards, ALivesShopThatWasCleanedAwayHearsNothingMore) {
  StartOnMap();
  // Two openings, so that a shop that starts listening at each of them would have more than one
  // listener to remove.
  for (int opening = 0; opening < 2; ++opening) {
    Tap("LoveAdd");
    Tap("CloseButton");
  }
  UIManager::DestroyAllHideUI();
  Do("wait 0.1");
  bool heardByLaterListeners = false;
  // Added after the shop was destroyed. The change of gold raises the event, which must still get
  // through to this listener.
  GlobalEvent::AddEvent(GameEventEnum::UIFlushChane, [&] { heardByLaterListeners = true; });
  Player().AddUserGold(1);
  EXPECT_TRUE(heardByLaterListeners);
}

TEST_F(MapRewards, LeavingTheLivesShopInALevelWithoutALifeGoesToTheMap) {
  Store(UserDataKey::LoveCount, 1);
  // Four missing lives at 1800 seconds each, so none returns while the level is being played.
  Store(UserDataKey::FullLoveTime, kStart + 7200);
  StartOnMap(30);
  Do("level 30");
  Do("wait 8 0.05");
  Do("open BuyLoveUIWindow");
  Do("wait 0.5");
  Tap("CloseButton");
  Do("wait 3 0.05");
  EXPECT_EQ(Scene(), "LevelScene");
}

// Open() sets the switch before the start, because without it the map has no button for the panel,
// and starts with level 3 passed, which the level test compares against. Panel() looks up the
// window by name so that tests can type into its fields, and is used only after Open().
class DeveloperPanel : public MetaJourney {
 protected:
  void Open() {
    AndroidManager::developerSwitch = 1;
    Store(UserDataKey::LoveCount, 5);
    StartOnMap(3);
    Tap("CDkeyButton");
  }
  static CDkeyUIWindow& Panel() { return UIManager::GetUI("CDkeyUIWindow").As<CDkeyUIWindow>(); }
};

TEST_F(DeveloperPanel, PlayersHaveNoButtonForIt) {
  StartOnMap();
  EXPECT_FALSE(Sees("CDkeyButton"));
}

TEST_F(DeveloperPanel, GivesGoldAndLivesAndWipesThem) {
  Open();
  Tap("CoinSure");
  EXPECT_EQ(Gold(), 10000);
  // The input is added to the lives: 5 + 3 = 8, then 8 - 2 = 6. A word that is no number leaves
  // them at 6.
  for (const auto& [typed, lives] : {std::pair{"3", 8}, {"-2", 6}, {"few", 6}}) {
    Panel().tiliText->text = typed;
    Tap("tiliSure");
    EXPECT_EQ(Player().GetUserLoveCount(), lives);
  }
  Tap("DataSure");
  Do("wait 4 0.05");
  EXPECT_EQ(Player().GetPassLevel(), 0);
  EXPECT_LT(Gold(), 10000);
  EXPECT_TRUE(Sees("Level1/node"));
}

TEST_F(DeveloperPanel, SetsOnlyALevelThatExists) {
  Open();
  // Levels run from 1 to 1100, so 0 and 1101 lie just outside. "2x" must be refused as a whole,
  // not read as 2.
  for (const char* typed : {"0", "-4", "1101", "", "2x"}) {
    Panel().levelText->text = typed;
    Tap("LevelSure");
    EXPECT_EQ(Player().GetPassLevel(), 3) << typed;
    EXPECT_EQ(MapData::Instance().GetLevelStar(1), 0) << typed;
  }
  Panel().levelText->text = "1100";
  Tap("LevelSure");
  Do("wait 3 0.05");
  // Drops the cached records, so that the level and its stars are read from storage.
  RecordManager::CleanCache();
  EXPECT_EQ(Scene(), "LevelScene");
  EXPECT_EQ(Player().GetPassLevel(), 1100);
  EXPECT_EQ(MapData::Instance().GetLevelStar(1100), 3);
  EXPECT_TRUE(Sees("Level1100/node"));
}

}  // namespace
}  // namespace fp
