// The reward popup, the mystery box, the red envelope and the wallet.
#include "drive/sight.h"
#include "engine/animation/skeleton.h"
#include "engine/render/stage.h"
#include "engine/system/files.h"
#include "engine/system/time.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_play_manager.h"
#include "journeys/cash_journey.h"
#include "platform/host/archive_controller.h"
#include "platform/host/player_prefs_manager.h"
#include "platform/pages/cash_requests.h"
#include "platform/pages/draw_page.h"
#include "platform/pages/float_red_envelope.h"
#include "platform/pages/pages_controller.h"
#include "platform/pages/reward_page.h"

namespace fp {
namespace {

using namespace testing;

constexpr char kPopup[] = "CommonRewardCanvas", kBox[] = "mysteriousBoxUIWindow";
constexpr char kEnvelope[] = "RedEnvelope/RedEnvelope/RedEnvelope";

// Seconds until it shows; -1 when it does not.
float WaitForEnvelope(float seconds, const std::function<void()>& waitASecond) {
  // Looks before each wait and once more at the limit, so 0 means that the envelope was already
  // there. Its scale is zero while it is hidden.
  for (int second = 0; second <= seconds; ++second) {
    if (FloatRedEnvelope::Instance->gameObject().Scale() != Vec2{}) return second;
    waitASecond();
  }
  return -1;
}

TEST_P(CashByCountry, ALevelPaysWhatItShowsAndAVideoDoublesIt) {
  StartOnMap(Country());
  WinLevel(200);
  const int shown = CashIn("cashAmount");
  EXPECT_GT(shown, 0);
  EXPECT_EQ(Ledger(), shown);
  EXPECT_THAT(TextOf("cashAmount"), StartsWith(Symbol()));
  if (InChina()) {
    EXPECT_FALSE(Sees("shortTip"));
  } else {
    // The tip names what is still missing to the withdrawal threshold: after a reward of 50 that
    // is 9950, or 49950 in India, where the factor is 5.
    EXPECT_EQ(CashIn("shortTip"), 10000 * Factor() - shown);
  }

  // A skipped video leaves the popup open and the reward single, so the button can be used again.
  // Only the watched one doubles and closes.
  Do("videos skip");
  Press("ObtainButton");
  EXPECT_TRUE(IsOpen(kPopup));
  Do("videos watch");
  Press("ObtainButton");
  EXPECT_FALSE(IsOpen(kPopup));
  EXPECT_EQ(CashIn("CashBalance"), 2 * shown);
  // The host reports the video once more.
  Do(R"(send TambrelSystem NativeShowRewardVideoAd {"isSuccess":1,"channel":""})");
  Do("wait 2");
  // The repeated report of the same video must not pay a third share.
  EXPECT_EQ(Ledger(), 2 * shown);
  EXPECT_FALSE(Sees("CashBalance"));
}

// Its label stops where it hides none of the counters around it.
TEST_F(CashJourney, ACollectedRewardFliesClearOfTheCounters) {
  const auto rectOf = [](const std::string& name) {
    const std::optional<drive::Seen> seen = drive::FindOnScreen(name);
    EXPECT_TRUE(seen) << name;
    // An object that is not found has already failed the test; the empty rectangle lets the
    // remaining checks run.
    return seen ? seen->rect : Rect{};
  };
  const auto expectClearOf = [&](const Strings& counters) {
    // The text of the amount and its icon count together as the label.
    const Rect label = rectOf("layerAni/Top/Balance").Union(rectOf("Balance/CashIcon"));
    for (const std::string& counter : counters) {
      EXPECT_FALSE(label.Overlaps(rectOf(counter))) << counter;
    }
  };
  StartOnMap();
  Press("btnNormal");
  TakeReward();
  expectClearOf({"TopUIWindow/m_uiRoot/UserInfo/CashInfoBt", "DailyCanvas/Dialog/Ribbon"});
  Press("DailyCanvas/Dialog/CloseButton");
  WinLevel(200);
  TakeReward();
  expectClearOf({"WinPanel/GoldObj", "WinPanel/textwenzi"});
}

// The notes of a collected reward fly into the label of the amount, and neither rest nor pass
// over a button or any text but the label's.
TEST_F(CashJourney, ACollectedRewardsNotesStayOverItsLabel) {
  // Samples the flight 40 times, collecting the usable buttons and visible texts on one side and
  // the flying notes on the other, and expects no overlap between them.
  const auto expectNotesClear = [&](const std::string& where) {
    int notes = 0;
    for (int frame = 0; frame < 40; ++frame) {
      std::vector<Rect> others;
      for (const drive::Seen& seen : drive::SeeScreen()) {
        if (seen.IsUsableButton().value_or(false)) others.push_back(seen.rect);
      }
      std::vector<Rect> shown;
      for (const Stage::Item& item : Stage::Visible()) {
        const GameObject& object = item.visual->gameObject();
        if (object.IsUnder(*GameObject::Find("layerAni"))) {
          const auto* coin = dynamic_cast<const Skeleton*>(item.visual);
          // Whatever else lies under layerAni, such as the label's own text, is left out on both
          // sides, since the notes are meant to fly into it.
          if (!coin) continue;
          const Rig::BonePose note = coin->BoneNow("cash");
          // A note without a sprite, or shrunk below a twentieth of its size, cannot be seen and
          // does not count.
          if (!note.sprite || note.scale.x < 0.05f) continue;
          const Vec2 size = note.sprite->size * note.scale;
          shown.push_back(item.toScreen.Bounds({note.at - size / 2.f, note.at + size / 2.f}));
          continue;
        }
        const auto* text = dynamic_cast<const Text*>(item.visual);
        if (text && !text->text.empty() && item.placement.opacity > 0.1f) {
          others.push_back(item.bounds);
        }
      }
      notes += static_cast<int>(shown.size());
      for (const Rect& note : shown) {
        for (const Rect& other : others) {
          // Shrinking the note by two pixels keeps edges that merely touch from counting as an
          // overlap.
          EXPECT_FALSE(note.Grown(-2).Overlaps(other)) << where << " frame " << frame;
        }
      }
      Do("wait 0.05");
    }
    // Without this the test would also pass when no note was ever found.
    EXPECT_GT(notes, 20) << where;
  };
  StartOnMap();
  Press("btnNormal");
  // Not Press, whose wait of 0.6 s would miss the start of the flight.
  TapWhenReady("closeBtn", 5);
  expectNotesClear("map");
  Press("DailyCanvas/Dialog/CloseButton");
  WinLevel(200);
  TapWhenReady("closeBtn", 5);
  expectNotesClear("win panel");
}

TEST_P(CashByCountry, TheMysteryBoxPaysWhatItShows) {
  StartOnMap(Country());
  WinLevel(201);
  EXPECT_TRUE(Sees(InChina() ? "BoxCN" : "BoxEN"));
  // Refusing the box pays nothing and does not count as an opened box.
  Press("RefuseButton");
  EXPECT_FALSE(IsOpen(kBox));
  EXPECT_EQ(Ledger(), 0);
  EXPECT_EQ(PlayerPrefsManager::GetData(TAMBRELPLAYERPRFEFTYPE::TOTALOPENBOXCOUNT), 0);

  WinLevel(201);
  Press("AgreementButton");
  EXPECT_THAT(Windows(), AllOf(Contains(kPopup), Not(Contains(kBox))));
  const int shown = CashIn("cashAmount");
  // For a box this button collects the amount as shown; nothing is doubled.
  Press("ObtainButton");
  EXPECT_EQ(CashIn("CashBalance"), shown);
  EXPECT_EQ(Ledger(), shown);
  EXPECT_EQ(PlayerPrefsManager::GetData(TAMBRELPLAYERPRFEFTYPE::TOTALOPENBOXCOUNT), 1);
  // It was that level's reward.
  ObtainBoxReward(200);
  // Time for a second payment to arrive if the repeated claim were granted.
  Do("wait 1");
  EXPECT_EQ(Ledger(), shown);
}

TEST_P(CashByCountry, TheRedEnvelopeComesFourTimesAndPaysWhatItShows) {
  StartOnMap(Country());
  EnterLevel(200);
  // The amounts depend on how many envelopes were tapped before, and each row sits at an edge of a
  // band: 1 is still in the rich one, 2 and 19 bound the middle one, and 20 starts the lowest.
  // They are in hundredths before the country's factor, so 30 to 45 becomes 150 to 225 in India.
  const struct {
    int tapsBefore, least, most;
  } kTaps[] = {{1, 30, 45}, {2, 10, 15}, {19, 10, 15}, {20, 1, 1}};
  int paid = 0;
  for (const auto& [tapsBefore, least, most] : kTaps) {
    ArchiveController::SetPigTimes(tapsBefore);
    const float waited = WaitForEnvelope(60, [this] { Do("wait 1 0.25"); });
    // The first envelope comes within 19 s of waiting, each later one only 35 to 59 s after the
    // last was collected.
    ASSERT_THAT(waited, AllOf(Ge(paid == 0 ? 1 : 35), Le(paid == 0 ? 19 : 59)));
    Do(std::string("tap ") + kEnvelope);
    Do("wait 0.5");
    const int shown = TakeReward();
    EXPECT_THAT(shown, AllOf(Ge(least * Factor()), Le(most * Factor())));
    EXPECT_EQ(Ledger(), paid += shown);
    EXPECT_EQ(ArchiveController::GetPigTimes(), tapsBefore + 1);
  }
  // After four envelopes the level offers no more, even over a wait longer than the longest gap.
  EXPECT_EQ(WaitForEnvelope(70, [this] { Do("wait 1 0.25"); }), -1);
  // The taps on the envelope must not reach the board beneath: no bubble is shot and both moves
  // are left.
  EXPECT_EQ(PlayerPrefsManager::GetData(TAMBRELPLAYERPRFEFTYPE::TOTALSHOOTBUBBLECOUNT), 0);
  EXPECT_EQ(Do("board")["moves"], 2);
}

// A day's count of taps below zero was never stored by the game and counts as none; one at the
// largest int stays there.
TEST_F(CashJourney, TheRedEnvelopeCountStaysWithinAnInt) {
  StartPastDailyPage();
  EnterLevel(200);
  ExpectError("The preference PigTimes holds");
  for (const auto& [stored, after] : {std::pair{INT_MIN, 1}, std::pair{INT_MAX, INT_MAX}}) {
    // Setting the count directly reaches both extremes with one tap each. Adding one to the
    // largest int would overflow.
    ArchiveController::SetPigTimes(stored);
    ASSERT_GE(WaitForEnvelope(60, [this] { Do("wait 1 0.25"); }), 0);
    Do(std::string("tap ") + kEnvelope);
    Do("wait 0.5");
    TakeReward();
    EXPECT_EQ(ArchiveController::GetPigTimes(), after) << stored;
  }
}

TEST_F(CashJourney, TheRedEnvelopeWaitsForItsTapAndSkipsTheWindowsThatHavePassed) {
  StartPastDailyPage();
  EnterLevel(200);
  // A few seconds into the level, which the windows count from.
  const double entered = Time::Now();
  const auto age = [entered] { return Time::Now() - entered; };
  const auto shown = [] { return FloatRedEnvelope::Instance->gameObject().Scale() != Vec2{}; };
  ASSERT_TRUE(RunUntil(shown, 20));
  // Left untapped, the envelope stays on screen for more than two minutes, while the times for
  // later ones go by.
  while (age() < 130) {
    Do("wait 1 0.25");
    ASSERT_TRUE(shown()) << age();
  }
  Do(std::string("tap ") + kEnvelope);
  Do("wait 0.5");
  EXPECT_GT(TakeReward(), 0);
  // Those missed times are not made up for. The next envelope comes 156 to 170 s into the level,
  // some 25 s or more after the tap.
  ASSERT_TRUE(RunUntil(shown, 45));
  EXPECT_THAT(age(), AllOf(Ge(156), Lt(170)));
}

TEST_P(CashByCountry, TheWalletShowsTheLedgerAndWithdrawsAtTheThreshold) {
  StartPastDailyPage(Country());
  Press("CashInfoBt");
  EXPECT_EQ(TextOf("cashBalance"), Symbol() + "0");
  Press("WithdrawSpeed");
  const int first = Ledger();
  EXPECT_THAT(first, AllOf(Ge(10 * Factor()), Le(15 * Factor())));
  EXPECT_EQ(CashIn("cashBalance"), first);
  EXPECT_EQ(CashIn("CashText"), first);
  // The first speed-up leaves 49 of 50.
  EXPECT_THAT(TextOf("speedTimes"), HasSubstr("49"));

  // With all 50 used the button still pays the smallest amount, one hundredth times the factor,
  // and the number left stays at 0 instead of going negative.
  ArchiveController::SetSpeedTimes(50);
  Press("WithdrawSpeed");
  EXPECT_EQ(Ledger(), first + Factor());
  EXPECT_EQ(CashIn("speedTimes"), 0);

  Press("WithdrawButton");
  // In China the button opens the host's page at any balance. Elsewhere it first names the missing
  // amount, and the page opens only once the threshold is reached.
  EXPECT_THAT(HostCalls("gameOpenAppPage"), SizeIs(InChina() ? 1 : 0));
  if (InChina()) return;
  EXPECT_EQ(CashIn("messageTransform"), 10000 * Factor() - Ledger());
  // Cash from elsewhere shows with the next refresh.
  while (Ledger() < 10000 * Factor()) {
    // The last grant is cut to the remainder, so the balance lands exactly on the threshold and
    // not beyond it.
    GrantCash(std::min(1000 * Factor(), 10000 * Factor() - Ledger()), "test", [] {});
  }
  Do("wait 2.1");
  EXPECT_FALSE(Sees("shortTip"));
  Press("WithdrawButton");
  EXPECT_THAT(HostCalls("gameOpenAppPage"), ElementsAre("bonus_cash"));
}

TEST_F(CashJourney, TheWalletsSwitches) {
  StartPastDailyPage({"--switch", "remote_speed_up_withdrawal=0"});
  // Half volume is shown as Off, and the press takes it up to 1 rather than down to 0.
  AudioPlayManager::SetMusicVolume(0.5f);
  Press("TopAvatar");
  EXPECT_FALSE(Sees("SpeedUp"));
  EXPECT_TRUE(Sees("MusicSwitch/Off"));
  Press("MusicSwitch");
  Press("SoundSwitch");
  EXPECT_TRUE(Sees("MusicSwitch/On") && Sees("SoundSwitch/Off"));
  EXPECT_EQ(AudioPlayManager::MusicVolume(), 1);
  EXPECT_EQ(AudioPlayManager::SFXVolume(), 0);
}

TEST_F(CashJourney, ChinasSecondLevelEndsWithAHintAboutWithdrawing) {
  StartOnMap({"--country", "cn"});
  Do("level 2");
  Do("wait 2");
  ASSERT_EQ(Do("bot")["result"], "won");
  Press("closeBtn");
  EXPECT_FALSE(Sees("GoToWithDraw"));
  // The hint is not there as soon as the popup closes but within the next two seconds, and it has
  // gone by 5.5 s after the tap.
  Do("wait 2");
  Do("tap GoToWithDraw");
  EXPECT_THAT(HostCalls("gameOpenAppPage"), ElementsAre("bonus_cash"));
  Do("wait 5.5");
  EXPECT_FALSE(Sees("GoToWithDraw"));
}

TEST_F(CashJourney, TheHostsOwnRewardIsOnlyPresented) {
  StartPastDailyPage();
  // Empties the list of host calls, so that the check below sees only those made for this popup.
  Do("calls");
  Do(R"(send TambrelSystem NativeShowRewardWindow {"rewardCashAmount":150,"rewardCashFormat":"1.50"})");
  Do("wait 2.5");
  // The popup shows the host's formatted text as it came, "1.50", while the label writes the 150
  // hundredths in the game's own way, as "+1.5".
  EXPECT_EQ(TextOf("cashAmount"), "$1.50");
  EXPECT_FALSE(Sees("closeBtn"));
  Press("ObtainButton");
  EXPECT_EQ(TextOf("CashBalance"), "+1.5");
  EXPECT_TRUE(Sees("layerAni/Coin"));
  EXPECT_THAT(HostCalls("gameToggleMrec"),
              ElementsAre(HasSubstr("reward_window_show"), HasSubstr("reward_window_hide")));
  EXPECT_EQ(Ledger(), 0);
}

TEST_F(CashJourney, ADoubleThatIsNotGrantedShowsTheSingleAmount) {
  StartOnMap();
  Press("btnNormal");
  SetPlatformUp(false);
  // Not Press, because the label must be watched from the moment of the tap.
  Do("tap ObtainButton");
  // Succeeds by timing out: for a whole second the label must show nothing but the single amount.
  // The doubled one must not flash up before the refusal is known.
  EXPECT_FALSE(RunUntil([] { return Sees("CashBalance") && TextOf("CashBalance") != "+0.5"; }, 1));
  EXPECT_EQ(TextOf("CashBalance"), "+0.5");
  EXPECT_EQ(Ledger(), 50);
}

TEST_F(CashJourney, WithThePlatformDownTheGamePlaysOnAndShowsNoCash) {
  const Json nobody = {{"china", "http://127.0.0.1:1/"}, {"overseas", "http://127.0.0.1:1/"}};
  const Json login = {{"user", "u"}, {"password", "p"}};
  const Json settings = {
      {"addresses", {{"production", nobody}, {"staging", nobody}, {"debug", nobody}}},
      {"debug", login},
      {"release", login}};
  // The settings must be on disk before the game starts, since it is told to read them from this
  // path.
  Files::Replace(TempFolder() + "/platform.json", settings.dump());
  StartOnMap({"--platform", TempFolder() + "/platform.json"});
  Press("btnNormal");
  Press("DailyCanvas/Dialog/CloseButton");
  Press("CashInfoBt");
  Press("WithdrawSpeed");
  EXPECT_FALSE(Sees("cashBalance"));

  EnterLevel(200);
  // Twenty seconds are enough for the first envelope, which comes within 19.
  Do("wait 20 0.25");
  Do(std::string("tap ") + kEnvelope);
  Do("wait 1");
  // The request never reached a platform, so the tap is not counted.
  EXPECT_EQ(ArchiveController::GetPigTimes(), 0);
  EXPECT_EQ(Do("bot")["result"], "won");
  WinLevel(201);
  Press("AgreementButton");
  EXPECT_FALSE(IsOpen(kBox));
  // Five requests were made: the daily claim, the speed-up, the envelope, the level reward and the
  // box. Each must fail and be logged exactly once, so none is silently retried.
  for (const char* request : {"每日签到", "加速提现", "红包", "关卡奖励", "关卡宝箱奖励"}) {
    EXPECT_EQ(LogCount(std::string("接口请求失败-") + request), 1) << request;
  }
  EXPECT_EQ(LogCount("CommonRewardController is PreLoad"), 0);
}

TEST_F(CashJourney, FakeModeShowsNoCashAnywhere) {
  const auto expectNoCash = [this] {
    // The names of the cash pages end in Canvas. The texts are searched for "ithdraw" so that both
    // spellings of the first letter match.
    EXPECT_THAT(Windows(), Each(Not(AnyOf(EndsWith("Canvas"), Eq(kBox)))));
    EXPECT_THAT(Texts(), Each(Not(AnyOf(HasSubstr("$"), HasSubstr("Cash"), HasSubstr("ithdraw")))));
    for (const char* name : {"CashText", "CashIcon", "SignCard", "Withdraw", "TopAvatar"}) {
      EXPECT_FALSE(Sees(name)) << name;
    }
  };
  StartOnMap({"--fake"});
  // Neither the host nor a direct call may bring up a cash page in this mode.
  Do(R"(send TambrelSystem NativeShowRewardWindow {"rewardCashAmount":5,"rewardCashFormat":"5"})");
  PagesController::ShowDrawPage();
  Do("wait 1");
  expectNoCash();
  EXPECT_EQ(ArchiveController::GetLoginTimes(), 1);
  // In the normal mode these two levels end with the reward popup and the mystery box.
  for (const int level : {200, 201}) {
    EnterLevel(level);
    EXPECT_FALSE(FloatRedEnvelope::Instance);
    EXPECT_EQ(Do("bot")["result"], "won");
    Do("wait 3");
    expectNoCash();
  }
  EXPECT_EQ(Ledger(), 0);
}

TEST_P(CashByCountry, TheTwentiethSpeedUpIsTheLastThatPaysMore) {
  StartPastDailyPage(Country());
  Press("CashInfoBt");
  // From 19 the next press is the twentieth and pays 10 to 15 times the factor. The one after it
  // pays the factor alone.
  ArchiveController::SetSpeedTimes(19);
  Press("WithdrawSpeed");
  const int twentieth = Ledger();
  EXPECT_THAT(twentieth, AllOf(Ge(10 * Factor()), Le(15 * Factor())));
  Press("WithdrawSpeed");
  EXPECT_EQ(Ledger(), twentieth + Factor());
}

// A count of speed-ups below zero was never stored by the game and counts as none; one at the
// largest int stays there.
TEST_F(CashJourney, TheSpeedUpCountStaysWithinAnInt) {
  StartPastDailyPage();
  Press("CashInfoBt");
  ExpectError("The preference SpeedTimes holds");
  for (const auto& [stored, after] : {std::pair{INT_MIN, 1}, std::pair{INT_MAX, INT_MAX}}) {
    ArchiveController::SetSpeedTimes(stored);
    Press("WithdrawSpeed");
    EXPECT_EQ(ArchiveController::GetSpeedTimes(), after) << stored;
  }
}

TEST_P(CashByCountry, ThePagesThatNoFlowOpensWork) {
  StartPastDailyPage(Country());
  // The second opening shows that the page rebuilds its items: if it added to the old ones, there
  // would be twice as many as the configuration holds.
  for (int opening = 0; opening < 2; ++opening) {
    PagesController::ShowDrawPage();
    Do("wait 0.5");
    Press("DrawButton");
    EXPECT_THAT(DrawController::instance->itemsContanier->Children(),
                SizeIs(DrawSystem::GetDrawConfig().size()));
    Press("DrawCanvas/Dialog/CloseButton");
  }
  EXPECT_EQ(LogCount("点击抽奖按钮"), 2);

  PagesController::CheckNewbieReward();
  EXPECT_FALSE(ArchiveController::GetNewbieStatus());
  EXPECT_FALSE(IsOpen("RewardCanvas"));
  RewardPage& page = RewardPage::instance;
  // Switched on by hand, because CheckNewbieReward does not open the page for this player.
  page.gameObject().SetActive(true);
  Do("wait 0.5");
  EXPECT_EQ(CashIn("boxMoneyTip"), 10000);
  Press("OpenButton");
  EXPECT_EQ(Ledger(), 0);
  // Only with this flag does the button pay. The press before it left the ledger at 0.
  page.isNewbie = true;
  Press("OpenButton");
  EXPECT_EQ(TakeReward(), 300 * Factor());
  EXPECT_EQ(Ledger(), 300 * Factor());
  // The platform pays a newcomer once; the popup still tells of the nothing that follows.
  Press("OpenButton");
  EXPECT_EQ(TakeReward(), 0);
  EXPECT_EQ(Ledger(), 300 * Factor());
}

}  // namespace
}  // namespace fp
