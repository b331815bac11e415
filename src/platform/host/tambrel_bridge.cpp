#include "platform/host/tambrel_bridge.h"

#include "engine/system/log.h"
#include "platform/host/fake_controller.h"
#include "platform/host/tambrel_app_interaction.h"

namespace fp {
namespace {

// Having no host is how the editor runs, so it is no error.
Host* HostFor(const std::string& method) {
  Host* host = Host::Current();
  if (!host) Log::Warning("TambrelBridge has no host for {}", method);
  return host;
}

void Post(const std::string& method, HostArguments arguments, const std::string& logLine) {
  if (Host* host = HostFor(method)) {
    Guarded([&] {
      host->Post(method, std::move(arguments));
      Log::Info("TambrelBridge {}", logLine);
    });
  }
}

}  // namespace

TambrelBridge::TambrelBridge() { Log::Info("TambrelBridge create instance"); }

TambrelBridge& TambrelBridge::THIS() {
  static TambrelBridge instance;
  return instance;
}

void TambrelBridge::OnLevelEnter(int level) {
  Post("gameEnterLevel", {level}, fmt::format("OnLevelEnter : {}", level));
}

void TambrelBridge::OnLevelWin(int level) {
  Post("gameCompleteLevel", {level}, fmt::format("OnLevelWin : {}", level));
}

void TambrelBridge::OnLevelLost(int level) {
  Post("gameExitLevel", {level}, fmt::format("OnLevelLost : {}", level));
}

void TambrelBridge::ShowRewardedVideo(const std::string& channel) {
  Post("gameShowRewardVideoAd", {channel}, "ShowRewardedVideo");
}

void TambrelBridge::ShowInterstitialAd(const std::string& channel) {
  Post("gameShowInterstitialAd", {channel}, "ShowInterstitialAd");
}

void TambrelBridge::GameInitCompleted() { Post("gameInitCompleted", {}, "GameInitCompleted"); }

void TambrelBridge::OpenAppPage(const std::string& path) {
  Post("gameOpenAppPage", {path}, "OpenAppPage: " + path);
}

void TambrelBridge::GameObtainLevelReward(const std::string& json) {
  Post("gameObtainLevelReward", {json}, "GameObtainLevelReward: " + json);
}

void TambrelBridge::GameOpenTreasureBox(const std::string& json) {
  Post("gameOpenTreasureBox", {json}, "GameOpenTreasureBox: " + json);
}

void TambrelBridge::GameVibrator(int64_t duration) {
  Post("gameVibrator", {duration}, fmt::format("GameVibrator: {}", duration));
}

void TambrelBridge::GameObtainNewbieReward() {
  Post("gameObtainNewbieReward", {}, "GameObtainNewbieReward");
}

void TambrelBridge::GetRemoteConfig(const std::string& key) {
  if (Host* host = HostFor("gameObtainRemoteConfig")) {
    PostRemoteConfigRequest(*host, key, [](int value) { FakeController::mapShow = value; });
    Log::Info("TambrelBridge GetRemoteConfig");
  }
}

void TambrelBridge::GameLogEvent(const std::string& key, const std::string& json) {
  Post("gameLogEvent", {key, json}, "GameLogEvent " + key + " " + json);
}

void TambrelBridge::GameToggleMrec(const std::string& json) {
  Post("gameToggleMrec", {json}, "GameToggleMrec " + json);
}

void TambrelBridge::GameToggleBanner(const std::string& json) {
  Post("gameToggleBanner", {json}, "GameToggleBanner " + json);
}

void TambrelBridge::GameToggleLuckyBag(int status, float rowPercent, float columnPercent) {
  Post("gameToggleLuckyBag", {status, rowPercent, columnPercent},
       fmt::format("GameToggleLuckyBag {} {} {}", status, rowPercent, columnPercent));
}

}  // namespace fp
