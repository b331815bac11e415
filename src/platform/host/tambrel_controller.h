// The game's policy on top of the host bridges: the level hooks, and the gates that decide whether
// an advert may show.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/signal.h"

namespace fp {

class TambrelController {
 public:
  // All three are about the selected level. A win is also paid: with cash, or on every third level
  // with the mystery box.
  static void OnLevelEnter();
  static void OnLevelWin();
  // For a level won before the one selected: a win whose hook was still owed when the game ended.
  static void OnLevelWin(int level);
  static void OnLevelLost();

  // Each goes through only when the remote switches allow it.
  static void GameShowInterstitialAd(const std::string& channel);
  static void GameToggleBanner(int status, const std::string& channel);
  static void GameToggleMrec(int status, const std::string& channel);

  // Once a run.
  static void GameInitCompleted();

  static void ShowRewardedVideo(Signal<> onRewarded, const std::string& channel);
  static void OpenAppPage(const std::string& path);
  static void GameObtainLevelReward(const std::string& json);
  static void GameObtainNewbieReward();
  static void GameOpenTreasureBox(Signal<> e, const std::string& json);
  static void GetRemoteConfig(const std::string& key);
  static void GameLogEvent(const std::string& key, const std::string& json);
  static void GameToggleLuckyBag(int status, float rowPercent, float columnPercent);

 private:
  static inline bool isInited = false;
  static inline std::optional<double> lastInterDateTime;  // by the wall clock
};

}  // namespace fp
