// The fixture for journeys through the windows of the map.
#pragma once

#include "framework/core/util.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"
#include "journeys/map_journey.h"

namespace fp {

class MetaJourney : public MapJourney {
 protected:
  static constexpr int kStart = static_cast<int>(kStartTime);
  static constexpr int kDay = 86400;

  static void Store(const std::string& key, SingleField value) {
    RecordManager::SaveRecord(UserDataKey::Group, key, value);
  }
  static int Stored(const std::string& key) {
    return RecordManager::GetIntRecord(UserDataKey::Group, key, 0);
  }
  static UserData& Player() { return UserData::Instance(); }
  static int Gold() { return Player().GetUserGold(); }
  static int AllProps() {
    int props = 0;
    for (int prop = 0; prop < UserData::kPropCount; ++prop) props += Player().GetProps(prop);
    return props;
  }

  // Taps, and waits for a window to slide in or out.
  void Tap(const std::string& name) {
    Do("tap " + name);
    Do("wait 0.5 0.05");
  }
  void WaitForRewards() {
    Do("wait 0.5 0.05");
    while (IsOpen("RewardWindow")) Do("wait 0.5 0.05");
  }
  // On the open wheel: watches its video, lets it spin to a stop and lands its prize.
  void SpinTheWheel() {
    Tap("WatchVideo");
    Do("wait 9 0.05");
    WaitForRewards();
  }
  void Purchase(const std::string& product) {
    Do("send AndroidManager PaySuccessCallBack flinderpop." + product);
  }

  // A run of the game before the test's own, on the records stored so far. It is in fake mode, so
  // that no cash page covers the map.
  void PlayEarlier(Strings commands) {
    Store(UserDataKey::FirstInGame, 1);
    commands.insert(commands.begin(), "wait 3 0.05");
    DriveApart(commands, {"--fake"});
    RecordManager::CleanCache();
  }
  void StartLater(int seconds) { StartOnMap(0, {"--now", std::to_string(kStart + seconds)}); }
};

}  // namespace fp
