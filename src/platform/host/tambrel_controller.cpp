#include "platform/host/tambrel_controller.h"

#include "engine/scene/template.h"
#include "engine/system/time.h"
#include "framework/core/application_manager.h"
#include "framework/startup/game_entry.h"
#include "framework/startup/transition_manager.h"
#include "framework/ui/ui_manager.h"
#include "platform/client/tambrel_app_api.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/admob_controller.h"
#include "platform/host/cash_pages.h"
#include "platform/host/custom.h"
#include "platform/host/remote_config_controller.h"
#include "platform/host/tambrel_app_interaction.h"
#include "platform/host/tambrel_app_system.h"
#include "platform/host/tambrel_bridge.h"

namespace fp {
namespace {

using Switches = RemoteConfigController;

constexpr int kRatingLevel = 3;
constexpr int kMysteryBoxEvery = 3;

// At start-up the map is built in the first scene, which then stands for it.
bool IsChangingScene() {
  const std::string& scene = Scenes::Current();
  const std::string& goal = ApplicationManager::SceneName;
  const bool isMapAtStartUp = scene == GameEntry::MainScene && goal == GameEntry::LevelScene;
  return TransitionManager::Instance()->m_isTransition || (scene != goal && !isMapAtStartUp);
}

Routine ShowOnceSceneChanged(std::function<void()> show) {
  while (IsChangingScene()) co_await NextFrame();
  Guarded(show);
}

// A win may be saved as the player leaves its level, whose scene would take what the win offers
// along with it: that waits for the scene that the player goes to.
void ShowWhereThePlayerIs(std::function<void()> show) {
  const Ref<TambrelApp::TambrelSystem> system = TambrelApp::TambrelSystem::instance;
  if (!system || !IsChangingScene()) return show();
  system->StartRoutine(ShowOnceSceneChanged(std::move(show)));
}

void ShowLevelReward(const ApiAnswer& answer) {
  const int cash = answer.Cash("reward_amount");
  if (cash == 0) return;
  ShowWhereThePlayerIs([cash] { CashPages::hook->ShowCash(cash, /*isDouble=*/true); });
}

}  // namespace

void TambrelController::OnLevelEnter() {
  const int level = Custom::GetLevelPlaying();
  Log::Info("进入关卡： {}", level);
  TambrelBridge::THIS().OnLevelEnter(level);
}

void TambrelController::OnLevelWin() { OnLevelWin(Custom::GetLevelPlaying()); }

void TambrelController::OnLevelWin(int level) {
  Log::Info("OnLevelWin 通过关卡： {}", level);
  TambrelBridge::THIS().OnLevelWin(level);
  if (level == 0) return;
  if (level == kRatingLevel) TambrelAppInteraction::OpenAppPage(APP_PAGE_TYPE::RATE_APP);
  if (TambrelAppEnvironment::isFake) return;

  // The level's results are saved around this hook, and must be whatever becomes of the reward.
  Guarded([level] {
    if (level % kMysteryBoxEvery == 0) {
      ShowWhereThePlayerIs([] { UIManager::OpenUIWindow("mysteriousBoxUIWindow"); });
    } else {
      TambrelAppApi::obtainLevelReward(level - 1).Then(*TambrelApp::TambrelSystem::instance,
                                                       "关卡奖励", ShowLevelReward);
    }
  });
}

void TambrelController::OnLevelLost() {
  const int level = Custom::GetLevelPlaying();
  Log::Info("过关失败： {}", level);
  TambrelBridge::THIS().OnLevelLost(level);
}

void TambrelController::GameShowInterstitialAd(const std::string& channel) {
  const int level = Custom::GetLevelPlaying();
  const int every = Switches::remote_engine_golden_game_interstitial;
  if (level <= Switches::remote_game_interstitial_until_level) return;
  if (every == 0 || level % every != 0) return;
  const double now = Clock::Now();
  if (lastInterDateTime && Switches::remote_interstitial_ad_interval >=
                               Custom::GetTimeSpanSub(*lastInterDateTime, now)) {
    return;
  }
  lastInterDateTime = now;
  Log::Info("Interstitial before level {}: {}", level, channel);
  TambrelAppInteraction::ShowInterstitialAd(channel);
}

void TambrelController::GameToggleBanner(int status, const std::string& channel) {
  const int allowed = Switches::remote_engine_show_banner;
  Log::Info("remote_engine_show_banner is  = > {}", allowed);
  if (allowed != 0) TambrelAppInteraction::ToggleBanner(status, channel);
}

void TambrelController::GameToggleMrec(int status, const std::string& channel) {
  if (Switches::remote_show_mrec != 0) TambrelAppInteraction::ToggleMrec(status, channel);
}

void TambrelController::GameInitCompleted() {
  if (std::exchange(isInited, true)) return;
  Log::Info("游戏初始化完成");
  TambrelBridge::THIS().GameInitCompleted();
}

void TambrelController::ShowRewardedVideo(Signal<> onRewarded, const std::string& channel) {
  AdmobController::Instance().ShowRewardVideo(std::move(onRewarded), channel);
}

void TambrelController::OpenAppPage(const std::string& path) {
  TambrelBridge::THIS().OpenAppPage(path);
}

void TambrelController::GameObtainLevelReward(const std::string& json) {
  TambrelBridge::THIS().GameObtainLevelReward(json);
}

void TambrelController::GameObtainNewbieReward() { TambrelBridge::THIS().GameObtainNewbieReward(); }

void TambrelController::GameOpenTreasureBox(Signal<> e, const std::string& json) {
  AdmobController::Instance().SetRewardEvent(std::move(e));
  TambrelBridge::THIS().GameOpenTreasureBox(json);
}

void TambrelController::GetRemoteConfig(const std::string& key) {
  TambrelBridge::THIS().GetRemoteConfig(key);
}

void TambrelController::GameLogEvent(const std::string& key, const std::string& json) {
  TambrelBridge::THIS().GameLogEvent(key, json);
}

void TambrelController::GameToggleLuckyBag(int status, float rowPercent, float columnPercent) {
  TambrelBridge::THIS().GameToggleLuckyBag(status, rowPercent, columnPercent);
}

}  // namespace fp
