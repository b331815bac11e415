// AndroidManager: asking for a rewarded video, and what each zone's video earns.

#include "engine/math/saturate.h"
#include "engine/system/log.h"
#include "framework/core/record_manager.h"
#include "framework/core/util.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/owed_rewards.h"
#include "framework/ui/ui_manager.h"
#include "platform/host/android_manager.h"
#include "platform/host/platform_hooks.h"
#include "platform/host/tambrel_bridge.h"

namespace fp {
namespace {

constexpr const char* kGroup = UserDataKey::Group;

struct WindowZone {
  const char* zone;
  const char* window;
};

constexpr WindowZone kWindowZones[] = {{"BuyBubbleMove", "BuyBubbleMoveNumWindow"},
                                       {"LotterVideo", "LotterUIWindow"},
                                       {"WinChestVideo", "AdChestWindow"},
                                       {"GetGoldVideo", "AdGoldUIWindow"}};

void CountForToday(const std::string& counter) {
  const std::string key = counter + Util::GetNowTime_Day();
  // A count at the largest int stays there.
  RecordManager::SaveRecord(kGroup, key,
                            Saturate(int64_t{RecordManager::GetIntRecord(kGroup, key, 0)} + 1));
}

// A window that is closed lives on, hidden, for its next opening; the video is not for that one.
bool IsOpen(const Ref<UIWindowBase>& window) {
  using Status = UIWindowBase::WindowStatus;
  return window && window->windowStatus != Status::Close &&
         window->windowStatus != Status::CloseAnim;
}

// Only the level-start window offers it: elsewhere a report would start a level unasked.
void StartLevelWithBooster() {
  const Ref<UIWindowBase> window = UIManager::GetUI("PlayWindow");
  if (!IsOpen(window)) return;
  if (RecordManager::GetIntRecord(kGroup, UserDataKey::UserIsPay, 0) == 1)
    CountForToday(UserDataKey::PlayCount);
  UIManager::CloseUIWindow(window, /*isPlayAnim=*/false);
  GameEntry::ChangeScene(GameEntry::GameScene);
  UserData::Instance().PlaySkillUseViedo = true;
}

// The video is counted in the write that owes its lives.
void GrantHalfHourOfLives() {
  UIManager::Reward(OwedRewards::Owe({{RewardType::kUnlimitedHalfHour, 1}}, [] {
    CountForToday(UserDataKey::HalfHourFreeLivesVideoCount);
    RecordManager::SaveRecord(kGroup,
                              UserDataKey::HalfHourFreeLivesVideoTick + Util::GetNowTime_Day(),
                              Util::GetNowTime());
  }));
}

void RewardWindowIfOpen(const char* name) {
  const Ref<UIWindowBase> window = UIManager::GetUI(name);
  if (IsOpen(window)) window.As<VideoRewardTarget>()->OnVideoWatched();
}

}  // namespace

void AndroidManager::ShowVideoAd(const std::string& zone) {
  Log::Info("{}{}", kVideoLogLine, zone);
  RecordManager::SaveRecord(kGroup, UserDataKey::InterstitialLastTime, Util::GetNowTime());
  AskedForVideo(zone);
  TambrelBridge::THIS().ShowRewardedVideo("");
}

void AndroidManager::AskedForVideo(const std::string& zone) { askedZones_.insert(zone); }

// A report that no request waits for, such as one for a wheel that is resting or a second one for
// the same video, earns nothing.
bool AndroidManager::TakeAskedVideo(const std::string& zone) {
  if (askedZones_.erase(zone)) return true;
  Log::Info("No video of {} was asked for, or it has paid already", zone);
  return false;
}

void AndroidManager::VideoAdCallBack(const std::string& zone) {
  Log::Info("=====>  VideoAdCallBack {}", zone);
  // The host offers this video itself on the level-start window; no window of the game asks for
  // it, so the open window is what makes a report count.
  if (zone == "PlayVideo") return StartLevelWithBooster();
  if (!TakeAskedVideo(zone)) return;
  if (zone == "HalfHourFreeLivesVideo") return GrantHalfHourOfLives();
  if (zone == "WinFreeVideo") {
    if (const auto panel = GameObject::FindComponent<WinVideoTarget>()) panel->WatchVideoCallBack();
    return;
  }
  for (const WindowZone& entry : kWindowZones) {
    if (zone == entry.zone) RewardWindowIfOpen(entry.window);
  }
}

}  // namespace fp
