// The desktop host with the launcher's screens, around the real game.

#include <nlohmann/json.hpp>

#include "desktop/phone.h"
#include "desktop/screens/host_screens.h"
#include "engine/render/snapshot.h"
#include "engine/render/stage.h"
#include "engine/scene/template.h"
#include "engine/system/device.h"
#include "engine/system/diagnostics.h"
#include "engine/system/files.h"
#include "engine/system/time.h"
#include "framework/data/shop_tables.h"
#include "framework/player/user_data.h"
#include "platform/client/tambrel_app_currency.h"
#include "platform/host/android_manager.h"
#include "platform/host/tambrel_app_interaction.h"
#include "platform/host/tambrel_bridge.h"
#include "platform/host/tambrel_system.h"
#include "support/engine_test.h"
#include "support/scripted_server.h"

namespace fp {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Fixture that runs the whole game beneath the host's screens. Its destructor turns missing or
// clipped content noted by Diagnostics into a failure of whichever test caused it. The checks are
// EXPECTs because a fatal ASSERT can't be used in a destructor.
class Desktop : public EngineTest {
 protected:
  ~Desktop() override {
    EXPECT_THAT(Diagnostics::Get().missing, IsEmpty());
    EXPECT_THAT(Diagnostics::Get().clipped, IsEmpty());
  }

  // On the driver's pace unless the options say otherwise.
  void Launch(LaunchOptions options = {LaunchOptions::Program::Driver}) {
    // The phone is built with the screens and the screens are then attached to the phone's host,
    // so the phone has to exist first. A test that passes its own options replaces the default
    // whole and has to name the Driver program again if it wants it.
    phone_.emplace(options, screens_);
    screens_.Attach(*phone_->host());
    Play(1);
  }

  // Plays whole frames, rounded to the nearest, so Play(kFrame) is one frame. The screens move on
  // in each of them, the game only while no screen holds it up. GameWaits is asked after the
  // update, so a card that closes in a frame lets the game step in that same frame.
  void Play(float seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
      screens_.Update(kFrame);
      if (!screens_.GameWaits()) Step();
    }
  }

  // Finds by full path beneath "Host" an active object that carries a Visual. An empty Ref means
  // it isn't showing, which the tests use as an answer in itself.
  static Ref<GameObject> Shown(const std::string& path) {
    for (const Ref<Visual>& visual : GameObject::Find("Host")->GetAllInChildren<Visual>()) {
      GameObject& object = visual->gameObject();
      if (object.IsActive() && object.Path() == "Host/" + path) return object;
    }
    return {};
  }
  // The named text has to be on the card at this moment, since the Ref from Shown is used
  // unchecked.
  static std::string CardText(const std::string& name) {
    return Shown("Card/Panel/" + name)->Get<Text>()->text;
  }
  // Presses the middle of something that is showing. The time before lets a card or row appear,
  // and the time after lets the game hear of the press.
  void Press(const std::string& path) {
    Play(0.3f);
    DrawList list;
    screens_.Draw(list);  // which lays the texts out
    EXPECT_TRUE(screens_.Press(Stage::ScreenRect(*Shown(path)).Center()));
    Play(0.3f);
  }

  // Writes a settings file that names one address for both regions and all three environments, and
  // one login for both builds, so the scripted server is reached whichever of them the launch
  // picks.
  std::string SettingsFor(const std::string& address) {
    const nlohmann::json both{{"china", address}, {"overseas", address}};
    const nlohmann::json login{{"user", "u"}, {"password", "p"}};
    const nlohmann::json settings{
        {"addresses", {{"production", both}, {"staging", both}, {"debug", both}}},
        {"debug", login},
        {"release", login}};
    Files::Replace(TempFolder() + "/platform.json", settings.dump());
    return TempFolder() + "/platform.json";
  }

  // Declared before the phone, which is given a reference to it at launch and so is destroyed
  // first.
  HostScreens screens_;
  std::optional<Phone> phone_;
};

TEST_F(Desktop, TheGameWaitsForAVideoAndHearsHowItEnded) {
  Launch();
  std::vector<int> results;
  const auto ask = [&] {
    TambrelSystem::instance->GameShowRewardVideoAd(
        "gold", [&](int isSuccess, const std::string&) { results.push_back(isSuccess); });
  };
  ask();
  // The game's clock moves only when the game steps, so an unchanged time after two seconds of
  // play proves that it stood still.
  const double askedAt = Time::Now();
  Play(2);
  EXPECT_EQ(Time::Now(), askedAt);
  EXPECT_TRUE(screens_.Press({1, 1})) << "a press beside the card is not the game's";
  Press("Card/Panel/Skip, no reward");
  // The second video is left to run out. The skipped one answered 0 and this one answers 1, each
  // exactly once and in the order asked.
  ask();
  Play(5);
  EXPECT_THAT(results, ElementsAre(0, 1));
  // The same corner as before, but with no card up the screens leave the press to the game.
  EXPECT_FALSE(screens_.Press({1, 1}));
}

// An advert or a page of the host app takes the whole of a phone's screen, so nothing of the game
// reads through it, as the win panel's title once did through the advert before the next level.
TEST_F(Desktop, AnAdvertOrAPageHidesTheGameBehindIt) {
  Launch();
  Play(3);
  // Draws the host's screens with or without the game beneath them, so two pictures differ exactly
  // where the game can be seen.
  const auto picture = [&](bool withGame) {
    return TakeSnapshot(Screen::width, Screen::height,
                        [&](DrawList& list) {
                          if (withGame) Stage::Draw(list);
                          screens_.Draw(list);
                        })
        .rgba;
  };
  // Without this the comparisons below would also hold for a game that draws nothing.
  ASSERT_NE(picture(true), picture(false)) << "the game shows something";
  const auto expectHidden = [&](const std::string& which, const std::function<void()>& show) {
    show();
    Play(1);
    EXPECT_TRUE(screens_.GameWaits()) << which;
    picture(false);  // which lays the card's texts out
    const std::vector<uint8_t> cardOnly = picture(false);
    EXPECT_EQ(picture(true), cardOnly) << which;
    // Each screen is closed before the next opens, or the next check would see two at once.
    screens_.Back();
    Play(1);
  };
  expectHidden("interstitial", [&] { screens_.ShowInterstitial(); });
  expectHidden("video", [&] { screens_.ShowVideo([](bool) {}); });
  expectHidden("page", [&] { screens_.ShowPage("rate_app"); });
}

TEST_F(Desktop, TheOlderAdaptersVideoIsAnsweredWithItsZoneUnlessSkipped) {
  Launch();
  AndroidManager::Instance().ShowVideoAd("WinChestVideo");
  Play(1);
  // Going back counts as a skip, and the older adapter gets no callback for that.
  EXPECT_TRUE(screens_.Back());
  AndroidManager::Instance().ShowVideoAd("LotterVideo");
  Play(5);
  // One callback in all, and the next line shows that it belongs to the second video, so the
  // skipped one left none.
  EXPECT_EQ(LogCount("VideoAdCallBack"), 1);
  EXPECT_EQ(LogCount("VideoAdCallBack LotterVideo"), 1);
}

TEST_F(Desktop, TheTestStoreSaysItIsPlayMoneyAndReportsBothOutcomes) {
  Launch({.program = LaunchOptions::Program::Driver, .country = "cn"});
  // The expected price and store id come from the game's own table, so the test holds when prices
  // change.
  const auto row = DataPayGold::Instance().GetContentByKey(PayGoldKey::PACKAGE999);
  AndroidManager::Instance().Pay(row[PayGoldType::GooglePay]);
  TambrelBridge::THIS().OnLevelEnter(1);  // returns once the host has caught up
  Play(0.1f);
  EXPECT_THAT(CardText("Headline"), HasSubstr(row[PayGoldType::RMB]));
  EXPECT_EQ(CardText("Message"), kPlayMoney.chinese);
  Press("Card/Panel/Buy");
  EXPECT_EQ(LogCount("Success  skuID: " + row[PayGoldType::GooglePay]), 1);

  // The second purchase starts from the strip, not from the game, and its id comes from another
  // table, DataPurchase.
  Press("Strip/Row/Test store");
  Press("Card/Panel/Piggy bank/Choose");
  Press("Card/Panel/Cancel");
  EXPECT_EQ(LogCount("Failure  skuID: " + DataPurchase::Instance().GetContentByKeyAndType(
                                              PurchaseKey::Piggybank, PurchaseType::GooglePay)),
            1);
}

TEST_F(Desktop, ThePiggyBankBoughtInTheTestStoreBreaksAndPaysOut) {
  Launch();
  UserData& user = UserData::Instance();
  // Read before the bank is filled, so the final sum shows that the 450 arrived once: neither lost
  // nor paid at filling and again at breaking.
  const int gold = user.GetUserGold();
  user.AddJinZhuGold(450);
  Press("Strip/Row/Test store");
  Press("Card/Panel/Piggy bank/Choose");
  Press("Card/Panel/Buy");
  Play(5);
  EXPECT_EQ(user.GetUserGold(), gold + 450);
  EXPECT_EQ(user.GetJinZhuGold(), 0);
}

TEST_F(Desktop, TheLuckyBagPaysIntoTheBalanceOfTheBonusCashPage) {
  Launch({.program = LaunchOptions::Program::Driver, .country = "in"});
  // Stays 0 unless the callback runs, so the check after the press also proves that the game was
  // told.
  int shown = 0;
  TambrelSystem::instance->SetNativeShowRewardWindowCallback([&](int cash, auto) { shown = cash; });
  Press("Strip/Row/Lucky bag");
  EXPECT_GT(shown, 0);

  TambrelAppInteraction::OpenAppPage(APP_PAGE_TYPE::BONUS_CASH);
  Play(0.1f);
  // The balance equals this single payout, so the bag's cash was credited once to an empty
  // balance.
  EXPECT_EQ(CardText("Headline"), "₹" + TambrelAppCurrency::DisplayAmount(shown));
  EXPECT_THAT(CardText("Message"), HasSubstr("play money"));
  Press("Card/Panel/Back to game");
  EXPECT_FALSE(screens_.GameWaits());
}

TEST_F(Desktop, TheStripFollowsTheTogglesAndHasNoBagInFakeMode) {
  Launch({.program = LaunchOptions::Program::Driver, .fake = true});
  EXPECT_FALSE(Shown("Strip/Row/Lucky bag"));
  for (const int status : {1, 0}) {
    TambrelAppInteraction::ToggleBanner(status, "test");
    // The medium rectangle gets the opposite of the banner, so each round shows one row and hides
    // the other. A mix-up of the two toggles would fail at once.
    TambrelAppInteraction::ToggleMrec(1 - status, "test");
    Play(0.1f);
    EXPECT_EQ(static_cast<bool>(Shown("Strip/Row/Banner advert")), status == 1);
    EXPECT_EQ(static_cast<bool>(Shown("Strip/Row/Medium rectangle")), status == 0);
  }
}

TEST_F(Desktop, ASlowPlatformStallsNoFrameAndAFailedLoginIsMendedLater) {
  ScriptedServer server;
  // Held before the launch, so the login gets no answer while Launch plays its second of frames.
  // Reaching MainScene shows that those frames didn't wait for the network.
  server.Hold();
  Launch({.platformFile = SettingsFor(server.address())});
  EXPECT_EQ(Scenes::Current(), "MainScene");

  // A successful status with a body that is no JSON: the login fails, yet the game is still told
  // and goes on to its scene with an empty token.
  server.Answer(200, "\xff<garbage>");
  while (LogCount("NativeSetUserInfo") == 0) Play(kFrame);
  Play(1);
  EXPECT_EQ(Scenes::Current(), "GameScene");
  EXPECT_EQ(TambrelAppEnvironment::token, "");

  server.Answer(200, R"({"token":"t","mac_key":"k"})");
  // Prompts another login. The loop below waits for a second report, since the reply comes over a
  // real connection and takes no fixed number of frames.
  TambrelBridge::THIS().GameInitCompleted();
  while (LogCount("NativeSetUserInfo") == 1) Play(kFrame);
  EXPECT_EQ(TambrelAppEnvironment::token, "t");
}

}  // namespace
}  // namespace fp
