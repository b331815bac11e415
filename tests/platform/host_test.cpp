#include <filesystem>

#include <limits>

#include "engine/host.h"
#include "engine/net/http.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/client/platform_settings.h"
#include "platform/host/admob_controller.h"
#include "platform/host/archive_controller.h"
#include "platform/host/audio_switches.h"
#include "platform/host/avatar_cache.h"
#include "platform/host/custom.h"
#include "platform/host/fake_controller.h"
#include "platform/host/host_buttons.h"
#include "platform/host/language_controller.h"
#include "platform/host/player_prefs_manager.h"
#include "platform/host/remote_config_controller.h"
#include "platform/host/tambrel_app_interaction.h"
#include "platform/host/tambrel_controller.h"
#include "platform/host/tambrel_system.h"
#include "support/engine_test.h"
#include "support/scripted_server.h"
#include "support/selected_level.h"

namespace fp {
namespace {

using Environment = TambrelAppEnvironment;
using Switches = RemoteConfigController;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes each call as its method and first argument.
class NotingHost : public Host {
 public:
  std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

  std::map<std::string, std::string> switches;

 private:
  void RunOnUiThread(std::function<void()> task) override { task(); }
  HostAnswer Call(const std::string& method, const HostArguments& arguments) override {
    const auto print = [](const auto& value) { return fmt::format("{}", value); };
    const std::string first = arguments.empty() ? "" : std::visit(print, arguments[0]);
    calls_.push_back(method + " " + first);
    return switches.contains(first) ? HostAnswer(switches[first]) : std::nullopt;
  }

  std::vector<std::string> calls_;
};

class Hosted : public EngineTest {
 protected:
  Hosted() {
    Host::SetCurrent(&host_);
    Http::SetRepeatable(true);
  }
  ~Hosted() override { Host::SetCurrent(nullptr); }

  bool ShowsInterstitial(int level) {
    SelectLevel(level);
    TambrelController::GameShowInterstitialAd("play");
    return !host_.TakeCalls().empty();
  }

  NotingHost host_;
  ScriptedServer server_;
  TambrelSystem& system_ = GameObject::Create("TambrelSystem").Add<TambrelSystem>();
};

TEST_F(Hosted, InterstitialsKeepToTheirLevelsAndTheirInterval) {
  EXPECT_FALSE(ShowsInterstitial(3));
  EXPECT_TRUE(ShowsInterstitial(2));
  Clock::Shift(60.9);
  EXPECT_FALSE(ShowsInterstitial(4));
  Clock::Shift(0.2);
  EXPECT_TRUE(ShowsInterstitial(4));

  Clock::Shift(100);
  Switches::remote_game_interstitial_until_level = 10;
  EXPECT_FALSE(ShowsInterstitial(10));
  Switches::remote_engine_golden_game_interstitial = 0;
  EXPECT_FALSE(ShowsInterstitial(12));
  Switches::remote_engine_golden_game_interstitial = -3;
  EXPECT_TRUE(ShowsInterstitial(12));
}

TEST_F(Hosted, OnlyAnIntegerAnswerReplacesASwitchsDefault) {
  host_.switches = {{"remote_engine_golden_game_interstitial", "often"},
                    {"remote_game_interstitial_until_level", " 12 "},
                    {"remote_show_mrec", "0.5"},
                    {"remote_interstitial_ad_interval", "40000"}};
  RemoteConfigController();
  std::vector<int> values;
  for (const auto& entry : Switches::Switches()) values.push_back(entry.value);
  EXPECT_THAT(values, ElementsAre(2, 12, 0, 1, 0, 0, 60));

  host_.TakeCalls();
  TambrelController::GameToggleBanner(1, "map");
  TambrelController::GameToggleMrec(1, "reward");
  EXPECT_THAT(host_.TakeCalls(), ElementsAre(R"(gameToggleMrec {"status":1,"channel":"reward"})"));
  EXPECT_EQ(LogCount("remote_engine_show_banner is  = > 0"), 1) << "logged though not toggled";
}

TEST_F(Hosted, HostCallsCarryCompactJsonWithFloatsAsFloats) {
  const struct {
    std::function<void()> call;
    const char* heard;
  } kCases[] = {
      {[] { TambrelAppInteraction::GameToggleLuckyBag(1, 0, 0.5f); },
       R"(gameToggleLuckyBag {"status":1,"rowPercent":0.0,"columnPercent":0.5})"},
      {[] { TambrelAppInteraction::GameToggleLuckyBag(0, 0.1f, 1); },
       R"(gameToggleLuckyBag {"status":0,"rowPercent":0.1,"columnPercent":1.0})"},
      {[] { TambrelAppInteraction::ShowInterstitialAd("click_play_button"); },
       R"(gameShowInterstitialAd {"channel":"click_play_button"})"},
      {[] { TambrelAppInteraction::ToggleBanner(0, "game_start_hide"); },
       R"(gameToggleBanner {"status":0,"channel":"game_start_hide"})"},
      {[] { TambrelAppInteraction::OpenAppPage(APP_PAGE_TYPE::RATE_APP); },
       "gameOpenAppPage rate_app"},
      {[] { TambrelAppInteraction::GameInitCompleted(); }, "gameInitCompleted "},
  };
  for (const auto& c : kCases) {
    c.call();
    EXPECT_THAT(host_.TakeCalls(), ElementsAre(c.heard));
  }
  EXPECT_EQ(LogCount("CallNative_methodNamegameToggleLuckyBag"), 2);

  Device::platform = RuntimePlatform::Editor;
  for (const auto& c : kCases) c.call();
  EXPECT_THAT(host_.TakeCalls(), IsEmpty()) << "only on the device";
}

TEST_F(Hosted, AWinAsksForItsRewardExceptInFakeMode) {
  PlatformSettings::Current().debug.overseas = server_.address();
  SelectLevel(3);
  TambrelController::OnLevelWin();
  EXPECT_THAT(host_.TakeCalls(), ElementsAre("gameCompleteLevel 3", "gameOpenAppPage rate_app"));
  SelectLevel(5);
  TambrelController::OnLevelWin();
  EXPECT_THAT(server_.Requests(), IsEmpty());

  Environment::isFake = false;
  TambrelController::OnLevelWin();
  EXPECT_EQ(server_.Requests().at(0).get_param_value("progress_index"), "4");
}

TEST_F(Hosted, OnlyAWellFormedMessageRunsItsCallback) {
  ExpectError("not a JSON object");
  ExpectError("\"isSuccess\" is not");
  std::vector<std::string> results;
  system_.GameShowRewardVideoAd("box", [&](int isSuccess, const std::string& channel) {
    results.push_back(std::to_string(isSuccess) + channel);
  });
  EXPECT_THAT(host_.TakeCalls(), ElementsAre(R"(gameShowRewardVideoAd {"channel":"box"})"));
  for (const char* text : {"", "[1]", "{", R"({"channel":"box"})", R"({"isSuccess":4294967297})",
                           R"({"isSuccess":0})", R"({"isSuccess":1,"channel":"other"})"}) {
    Host::SendMessage("TambrelSystem", "NativeShowRewardVideoAd", text);
  }
  Host::SendMessage("Nobody", "NativeShowRewardVideoAd", R"({"isSuccess":1})");
  Step();
  EXPECT_THAT(results, ElementsAre("0", "1other"));

  Device::platform = RuntimePlatform::Editor;
  system_.GameShowRewardVideoAd(
      "box", [&](int isSuccess, auto) { results = {std::to_string(isSuccess)}; });
  EXPECT_THAT(results, ElementsAre("1"));
  EXPECT_THAT(host_.TakeCalls(), IsEmpty());
}

TEST_F(Hosted, AMessageNestedTooDeeplyIsTakenWithoutItsDepths) {
  ExpectError("no \"environment\" object");
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  Host::SendMessage("TambrelSystem", "NativeSetUserInfo", R"({"mac":"m","extra":)" + deep + "}");
  Step();
  EXPECT_EQ(LogCount(R"(NativeSetUserInfo{"mac":"","extra":[[[)"), 1);
}

TEST_F(Hosted, BoundButtonsNameTheirChannelOrPageAndSwitchesShowTheirFlag) {
  AdmobController::Create();
  GameObject& object = GameObject::Create("Button");
  Button& button = object.Add<Button>();
  object.Add<TambrelRouter>().path = APP_PAGE_TYPE::ZUV_REDEEM;
  RewardedVideoButton& video = object.Add<RewardedVideoButton>();
  video.channel = VideoRewardChannel::OPEN_BOX;
  SwitchMusic& music = object.Add<SwitchMusic>();
  music.on = object.AddChild("On");
  music.off = object.AddChild("Off");
  Step();
  button.onClick.Emit();
  video.OnClick();
  music.OnClick();
  Step();

  EXPECT_THAT(host_.TakeCalls(), ElementsAre("gameOpenAppPage zuv_redeem",
                                             R"(gameShowRewardVideoAd {"channel":"open_box"})"));
  EXPECT_FALSE(music.on->IsActive());
  EXPECT_TRUE(music.off->IsActive());
  EXPECT_TRUE(ArchiveController::GetSound());
}

TEST_F(Hosted, CashFeaturesHideInFakeModeAndChestsAlways) {
  for (const auto& [fake, type, shown] : {std::tuple{false, FakeType::None, true},
                                          {true, FakeType::None, false},
                                          {false, FakeType::Chest, false}}) {
    Environment::isFake = fake;
    GameObject& object = GameObject::Create("Feature");
    object.Add<FakeController>().type = type;
    Step();
    EXPECT_EQ(object.IsActive(), shown);
  }
}

// The keys are spelt out: they are those in the preferences on the players' devices.
TEST_F(Hosted, SettingsAreStoredButSecretsAreNot) {
  EXPECT_TRUE(ArchiveController::GetNewbieStatus());
  ArchiveController::SetNewBieStatus(false);
  ArchiveController::SetPigTimes(3);
  ArchiveController::SetMackey("key");
  EXPECT_EQ(PlayerPrefsManager::GetData("IsNewbie", 1), 0);
  EXPECT_EQ(PlayerPrefsManager::GetData("PigTimes"), 3);
  EXPECT_EQ(ArchiveController::GetMackey() + ArchiveController::GetToken(), "key");
  EXPECT_FALSE(PlayerPrefsManager::ISHaveKey("Mackey"));
}

TEST_F(Hosted, ACountThatReachesTheLargestIntStaysThere) {
  constexpr int kMost = std::numeric_limits<int>::max();
  for (const int start : {kMost - 1, kMost}) {
    PlayerPrefsManager::SetData(TAMBRELPLAYERPRFEFTYPE::TOTALSHOOTBUBBLECOUNT, start);
    PlayerPrefsManager::AddOne(TAMBRELPLAYERPRFEFTYPE::TOTALSHOOTBUBBLECOUNT);
    EXPECT_EQ(PlayerPrefsManager::GetData(TAMBRELPLAYERPRFEFTYPE::TOTALSHOOTBUBBLECOUNT), kMost);
  }
}

TEST_F(Hosted, EveryLanguageHasEveryText) {
  const auto shape = [](const char* country) {
    Environment::isOversea = country != std::string_view("cn");
    Environment::country = country;
    std::string kinds;
    for (int number = 0; number < 100; ++number) {
      const std::string text = LanguageController::GetString(number);
      kinds += text.starts_with("没有这个值 ") ? '-' : text.find("{0}") == text.npos ? 't' : 'f';
    }
    return kinds;
  };
  const std::string english = shape("us");
  EXPECT_EQ(english[2], 'f');
  EXPECT_EQ(shape("cn"), english);
  EXPECT_EQ(shape("in"), english);
  EXPECT_EQ(LanguageController::GetString(26), "₹");
}

TEST_F(Hosted, ABrokenTextFileKeepsWhatCameBeforeTheFault) {
  ExpectError("English:4");
  WriteResource("TambrelLocalization/English.txt", " 12 : twelve \r\n\n3:a:b\n3:again\n4:late\n");
  EXPECT_EQ(LanguageController::GetString(12), "twelve");
  EXPECT_EQ(LanguageController::GetString(3), "a");
  EXPECT_EQ(LanguageController::GetString(4), "没有这个值 4");
}

TEST_F(Hosted, OnlyAWebPictureThatDecodesIsShownAndCached) {
  const std::string png = Picture{1, 1, {255, 0, 0, 255}}.EncodePng();
  const auto shows = [&](const std::string& url) {
    Image& image = GameObject::Create("Avatar").Add<Image>();
    AvatarCache::SetAsyncImage(system_, url, image);
    Step(2);
    return static_cast<bool>(image.sprite);
  };
  Files::Replace(TempFolder() + "/private.png", png);
  EXPECT_FALSE(shows("file://" + TempFolder() + "/private.png"));
  server_.Answer(200, "<html>");
  EXPECT_FALSE(shows(server_.address()));
  EXPECT_TRUE(std::filesystem::is_empty(AvatarCache::path()));

  server_.Answer(200, png);
  EXPECT_TRUE(shows(server_.address()));
  server_.Answer(404, "");
  EXPECT_TRUE(shows(server_.address()));
}

}  // namespace
}  // namespace fp
