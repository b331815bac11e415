// The platform layer's calls into the host. They return at once, and do nothing off Android.
#pragma once

#include <functional>
#include <string>

#include "engine/host.h"
#include "framework/core/named_enum.h"

namespace fp {

FP_NAMED_ENUM(APP_PAGE_TYPE, SLIDE_MENU, BONUS_CASH, ZUV_REDEEM, INVITE, LUCKY_SLOT, RATE_APP,
              PRIVACY_POLICY, OFFERWALL, COMBINE_MAIN_GAME, SCRATCH_CARD);

// As the host knows it: "bonus_cash".
std::string PageName(APP_PAGE_TYPE page);

using RemoteConfigCallback = std::function<void(int result)>;

class TambrelAppInteraction {
 public:
  static void ShowRewardedVideo(const std::string& channel);
  static void ShowInterstitialAd(const std::string& channel);
  static void ToggleBanner(int status, const std::string& channel);
  static void ToggleMrec(int status, const std::string& channel);
  static void GameInitCompleted();
  static void OpenAppPage(APP_PAGE_TYPE appPageType);
  static void GameLogEvent(const std::string& key, const std::string& json);
  static void GameToggleLuckyBag(int status, float rowPercent, float columnPercent);

  // On Android the callback runs on the host's thread, and not at all for an answer that is no
  // 16-bit integer. Elsewhere it runs at once with 0.
  static void GetRemoteConfig(const std::string& key, RemoteConfigCallback callback);

  static void CallNative(const std::string& methodName, HostArguments args = {});
  // The host's activity; none off Android.
  static Host* GetAndroidJavaObject();
};

// Asks `host` for a switch, for both layers.
void PostRemoteConfigRequest(Host& host, const std::string& key, RemoteConfigCallback callback);

}  // namespace fp
