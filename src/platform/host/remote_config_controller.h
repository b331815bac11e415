// The seven remote switches. Each holds its default until the host's answer arrives, which it does
// on the host's thread.
#pragma once

#include <atomic>
#include <span>

namespace fp {

class RemoteConfigController {
 public:
  struct Switch {
    const char* name;
    std::atomic<int>& value;
  };

  // Asks the host for every switch.
  RemoteConfigController();

  // In the order they are asked for.
  static std::span<const Switch> Switches();

  // Interstitials show only on levels that are a multiple of this; 0 turns them off.
  static inline std::atomic<int> remote_engine_golden_game_interstitial = 2;
  static inline std::atomic<int> remote_game_interstitial_until_level = 0;
  static inline std::atomic<int> remote_engine_show_banner = 1;
  static inline std::atomic<int> remote_show_mrec = 1;
  static inline std::atomic<int> remote_speed_up_withdrawal = 1;
  static inline std::atomic<int> remote_home_level_entrance_decoration = 1;
  static inline std::atomic<int> remote_interstitial_ad_interval = 60;  // seconds
};

}  // namespace fp
