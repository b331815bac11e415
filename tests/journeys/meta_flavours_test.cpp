// Every window of the map, reached and used by pointer, overseas and in China.
#include "framework/core/audio/audio_play_manager.h"
#include "framework/player/record_keys.h"
#include "journeys/meta_journey.h"

namespace fp {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Opens the map's windows by tapping named buttons, then reads back their texts, the objects in
// view and the player's gold, lives and props. Every test runs twice, because the fixture takes
// its country code as a parameter and the suite at the end supplies "us" and "cn". Records that a
// window depends on are stored before Begin(), so that the game finds them when it starts.
// InChina() picks the expected value where the two flavours differ: prices, the day label and the
// wheel's first prize.
class MapWindows : public MetaJourney, public ::testing::WithParamInterface<std::string> {
 protected:
  void Begin() { StartOnMap(0, {"--country", GetParam()}); }
  static bool InChina() { return GetParam() == "cn"; }
  void Close(const std::string& window) {
    Tap("CloseButton");
    EXPECT_FALSE(IsOpen(window));
  }
};

TEST_P(MapWindows, GoldShop) {
  Begin();
  Tap("ShopButton");
  EXPECT_EQ(TextOf("PACKAGE699/PayButton/PayBtnText"), InChina() ? "￥45" : "$6.99");
  EXPECT_EQ(TextOf("Bubble_099_01/PayButton/PayText"), InChina() ? "￥6" : "$0.99");
  EXPECT_EQ(TextOf("PACKAGE299/Items/Slots/Slot/NumText"), "2h");
  EXPECT_TRUE(Sees("PACKAGE299/Items/Slots/Slot3/Icon3"));
  EXPECT_FALSE(Sees("PACKAGE299/Items/Slots/Slot4/Icon4"));

  // The tap alone must credit nothing; the gold comes with the payment callback that Purchase()
  // sends.
  Tap("Bubble_099_01/PayButton");
  WaitForRewards();
  EXPECT_EQ(Gold(), 0);
  Purchase("coins_099");
  WaitForRewards();
  EXPECT_EQ(TextOf("GoldNumText"), "1000");

  Tap("ShowButton");
  EXPECT_TRUE(Sees("PACKAGE4999"));
  // Drags from 1100 up to 350 until the button is in view. The limit of five lets a missing button
  // fail the test instead of looping forever.
  for (int drag = 0; drag < 5 && !Sees("BuyGoldShow"); ++drag) {
    for (const char* step : {"down 360 1100", "down 360 1050", "down 360 350", "up 360 350"})
      Do(step);
    Do("wait 1.5 0.05");
  }
  Tap("BuyGoldShow");
  EXPECT_FALSE(Sees("PACKAGE4999"));
  EXPECT_TRUE(Sees("Bubble_499_01"));

  Tap("BuyGoldShow");
  Close("BuyGoldUIWindow");
  Tap("ShopButton");
  EXPECT_TRUE(Sees("Bubble_499_01"));
}

TEST_P(MapWindows, LivesShopAndFreeGold) {
  Store(UserDataKey::LoveCount, 2);
  // 4000 seconds are two spans of 1800 with 400 left over, so the countdown starts near 6:40 and
  // reads 06:3x a few seconds later.
  Store(UserDataKey::FullLoveTime, kStart + 4000);
  Begin();
  // One coin short of the refill, which costs 1000 (1599 down to 599 below), so the buy button
  // leads to the gold video instead.
  Player().AddUserGold(999);
  Tap("LoveAdd");
  EXPECT_EQ(TextOf("LoveCountText"), "2");
  EXPECT_THAT(TextOf("TimeText"), HasSubstr("06:3"));

  Tap("LoveObj0/BuyLoveBtn");
  EXPECT_EQ(Windows(), (Strings{"TopUIWindow", "AdGoldUIWindow"}));
  Do("videos skip");
  Tap("WatchVideo");
  EXPECT_EQ(Gold(), 999);
  // A skipped video pays nothing and leaves the window open for another try; a watched one adds
  // 600 and closes it.
  Do("videos watch");
  Tap("WatchVideo");
  EXPECT_EQ(Gold(), 1599);
  EXPECT_FALSE(IsOpen("AdGoldUIWindow"));

  Tap("LoveAdd");
  Tap("LoveObj0/BuyLoveBtn");
  WaitForRewards();
  Do("wait 1");
  EXPECT_EQ(Gold(), 599);
  EXPECT_EQ(TextOf("LoveCountText"), "5");
  EXPECT_TRUE(Sees("FullText"));
  EXPECT_FALSE(CanTap("LoveObj0/BuyLoveBtn"));

  Tap("LoveObj1/BuyLoveBtn");
  WaitForRewards();
  EXPECT_NEAR(Player().getLoveInfinite(), 1800, 3);
  Close("BuyLoveUIWindow");
}

TEST_P(MapWindows, Wheel) {
  Store(UserDataKey::LoveCount, 5);
  Begin();
  Tap("LotterButton");
  Tap("WatchVideo");
  // The wheel is still turning here, and the close button must not take the window away before the
  // prize is paid.
  Tap("CloseButton");
  EXPECT_TRUE(IsOpen("LotterUIWindow"));
  Do("wait 5 0.05");
  WaitForRewards();

  // The day's first prize is lives; China has no table of amounts.
  EXPECT_EQ(Player().GetUserLoveCount(), InChina() ? 5 : 7);
  EXPECT_FALSE(CanTap("WatchVideo"));
  EXPECT_THAT(TextOf("TimeText"), HasSubstr("04:5"));
  Close("LotterUIWindow");
  EXPECT_THAT(TextOf("LotterTime"), HasSubstr("04:5"));
}

TEST_P(MapWindows, LevelChest) {
  // The first chest takes five of the seven passes. The 2 left count towards the next chest's 10,
  // so 8 are still missing in CenterText.
  Store(UserDataKey::ChestCount, 7);
  Begin();
  Tap("BoxOpen");
  EXPECT_FALSE(Sees("ClaimButton"));
  TapWhenReady("ClaimButton");
  EXPECT_THAT((std::vector{150, 200, 300}), Contains(Gold()));
  EXPECT_NEAR(Player().getLoveInfinite(), 3600, 3);
  // At most one of each prop and four in all means four different props.
  for (int prop = 0; prop < UserData::kPropCount; ++prop) EXPECT_LE(Player().GetProps(prop), 1);
  EXPECT_EQ(AllProps(), 4);
  EXPECT_THAT(Texts(), Contains("2/10"));

  Tap("BoxClose");
  EXPECT_THAT(TextOf("CenterText"), HasSubstr("8"));
  Do("wait 4 0.05");
  Tap("ContinueButton");
  EXPECT_FALSE(IsOpen("ChestUIWindow"));
  // The claim has already paid, so leaving the window must add nothing.
  EXPECT_EQ(AllProps(), 4);
}

TEST_P(MapWindows, VideoChest) {
  Begin();
  Do("open AdChestWindow");
  Do("wait 1");
  // Read now, because OpenButton closes the window that shows the offer.
  const std::string offered = TextOf("Item0/mItemText");
  Tap("OpenButton");
  EXPECT_FALSE(IsOpen("AdChestWindow"));
  WaitForRewards();
  EXPECT_EQ("x" + std::to_string(Gold()), offered);
  EXPECT_EQ(AllProps(), 2);
  Do("wait 1");
  EXPECT_TRUE(IsOpen("PlayWindow"));
}

TEST_P(MapWindows, PiggyBank) {
  Store(UserDataKey::JinZhuGold, 450);
  Begin();
  Tap("JinzuButton");
  Tap("BuyButton");
  EXPECT_TRUE(Sees("messageTransform"));
  EXPECT_EQ(TextOf("goldNum"), "450/600");
  EXPECT_EQ(Gold(), 0);

  Purchase("piggy_bank");
  Do("wait 2 0.05");
  WaitForRewards();
  EXPECT_EQ(Gold(), 450);
  EXPECT_EQ(TextOf("goldNum"), "0/600");
  EXPECT_FALSE(CanTap("BuyButton"));
  Close("jinzuUIWindow");
  EXPECT_EQ(Gold(), 450);
}

TEST_P(MapWindows, SignIn) {
  Begin();
  Tap("SignButton");
  EXPECT_EQ(TextOf("Day7/Tab/DayNumText"), InChina() ? "第7天" : "Day 7");
  Tap("SignButton");
  WaitForRewards();
  EXPECT_EQ(Gold(), 100);
  EXPECT_TRUE(Sees("Day1/OKobj"));
  EXPECT_TRUE(Sees("Day2/HuanObj"));
  EXPECT_FALSE(CanTap("SignButton"));
  Close("SignDayWindow");
  EXPECT_FALSE(Sees("SignHongdian"));
}

TEST_P(MapWindows, Settings) {
  Begin();
  Tap("SettingButton");
  Tap("MusicButton");
  EXPECT_EQ(AudioPlayManager::MusicVolume(), 0);
  EXPECT_TRUE(Sees("MusicClose/Stroke"));
  EXPECT_FALSE(Sees("SoundClose/Stroke"));
  // Music goes back on before sound goes off, so the volumes 1 and 0 show that neither button
  // touches the other's channel.
  Tap("MusicButton");
  Tap("SoundButton");
  EXPECT_EQ(AudioPlayManager::MusicVolume(), 1);
  EXPECT_EQ(AudioPlayManager::SFXVolume(), 0);

  Do("calls");
  Tap("RateButton");
  EXPECT_THAT(Do("calls")["host"].dump(), HasSubstr("flinderpop://rate_app"));
  Close("SettingUIWindow");
}

// The country code doubles as the test's name, so it may hold only letters, digits and
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Flavours, MapWindows, ::testing::Values("us", "cn"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace fp
