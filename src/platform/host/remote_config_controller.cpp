#include "platform/host/remote_config_controller.h"

#include "engine/system/log.h"
#include "platform/host/tambrel_app_interaction.h"

namespace fp {

RemoteConfigController::RemoteConfigController() {
  for (const Switch& entry : Switches()) {
    TambrelAppInteraction::GetRemoteConfig(entry.name, [&entry](int answer) {
      entry.value = answer;
      Log::Info("远程配置 {} => {}", entry.name, answer);
    });
  }
}

std::span<const RemoteConfigController::Switch> RemoteConfigController::Switches() {
  static constexpr Switch kSwitches[] = {
      {"remote_engine_golden_game_interstitial", remote_engine_golden_game_interstitial},
      {"remote_game_interstitial_until_level", remote_game_interstitial_until_level},
      {"remote_engine_show_banner", remote_engine_show_banner},
      {"remote_show_mrec", remote_show_mrec},
      {"remote_speed_up_withdrawal", remote_speed_up_withdrawal},
      {"remote_home_level_entrance_decoration", remote_home_level_entrance_decoration},
      {"remote_interstitial_ad_interval", remote_interstitial_ad_interval},
  };
  return kSwitches;
}

}  // namespace fp
