// The game's own calls into the host, with plain arguments. They return at once; without a host
// they are dropped.
#pragma once

#include <cstdint>
#include <string>

#include "engine/host.h"

namespace fp {

class TambrelBridge {
 public:
  static TambrelBridge& THIS();

  void OnLevelEnter(int level);
  void OnLevelWin(int level);
  void OnLevelLost(int level);
  void ShowRewardedVideo(const std::string& channel);
  void ShowInterstitialAd(const std::string& channel);
  void GameInitCompleted();
  // A page name or a deep link.
  void OpenAppPage(const std::string& path);
  void GameObtainLevelReward(const std::string& json);
  void GameOpenTreasureBox(const std::string& json);
  void GameVibrator(int64_t duration);
  void GameObtainNewbieReward();
  // The answer becomes FakeController::mapShow.
  void GetRemoteConfig(const std::string& key);
  void GameLogEvent(const std::string& key, const std::string& json);
  void GameToggleMrec(const std::string& json);
  void GameToggleBanner(const std::string& json);
  void GameToggleLuckyBag(int status, float rowPercent, float columnPercent);

 private:
  TambrelBridge();
};

}  // namespace fp
