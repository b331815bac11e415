#include "platform/host/tambrel_app_interaction.h"

#include <nlohmann/json.hpp>

#include "engine/system/device.h"
#include "engine/system/log.h"
#include "framework/core/strings.h"
#include "platform/client/json_fields.h"
#include "platform/host/bridge_payloads.h"

namespace fp {
namespace {

// The double that prints with the float's own digits: 0.1, not 0.10000000149.
double Widen(float value) { return ParseDecimal<double>(fmt::format("{}", value)).value_or(value); }

}  // namespace

std::string PageName(APP_PAGE_TYPE page) { return ToLower(EnumName(page)); }

void TambrelAppInteraction::ShowRewardedVideo(const std::string& channel) {
  CallNative("gameShowRewardVideoAd", {VideoChannel{channel}.ToJson()});
}

void TambrelAppInteraction::ShowInterstitialAd(const std::string& channel) {
  CallNative("gameShowInterstitialAd", {InterInfo{channel}.ToJson()});
}

void TambrelAppInteraction::ToggleBanner(int status, const std::string& channel) {
  CallNative("gameToggleBanner", {AdInfo{status, channel}.ToJson()});
}

void TambrelAppInteraction::ToggleMrec(int status, const std::string& channel) {
  CallNative("gameToggleMrec", {AdInfo{status, channel}.ToJson()});
}

void TambrelAppInteraction::GameInitCompleted() { CallNative("gameInitCompleted"); }

void TambrelAppInteraction::OpenAppPage(APP_PAGE_TYPE appPageType) {
  CallNative("gameOpenAppPage", {PageName(appPageType)});
}

void TambrelAppInteraction::GameLogEvent(const std::string& key, const std::string& json) {
  CallNative("gameLogEvent", {key, json});
}

void TambrelAppInteraction::GameToggleLuckyBag(int status, float rowPercent, float columnPercent) {
  CallNative("gameToggleLuckyBag", {CompactText({{"status", status},
                                                 {"rowPercent", Widen(rowPercent)},
                                                 {"columnPercent", Widen(columnPercent)}})});
}

void TambrelAppInteraction::GetRemoteConfig(const std::string& key, RemoteConfigCallback callback) {
  if (Host* host = GetAndroidJavaObject()) {
    PostRemoteConfigRequest(*host, key, std::move(callback));
  } else {
    callback(0);
  }
}

void TambrelAppInteraction::CallNative(const std::string& methodName, HostArguments args) {
  Host* host = GetAndroidJavaObject();
  if (!host) return;
  Log::Info("CallNative_methodName{}", methodName);
  host->Post(methodName, std::move(args));
}

Host* TambrelAppInteraction::GetAndroidJavaObject() {
  return Device::platform == RuntimePlatform::Android ? Host::Current() : nullptr;
}

void PostRemoteConfigRequest(Host& host, const std::string& key, RemoteConfigCallback callback) {
  host.Post("gameObtainRemoteConfig", {key}, [key, callback](const HostAnswer& answer) {
    if (const auto value = ParseDecimal<int16_t>(answer.value_or("0"))) {
      callback(*value);
    } else {
      Log::Warning("The host's answer for {} is not an integer; the default stays", key);
    }
  });
}

}  // namespace fp
