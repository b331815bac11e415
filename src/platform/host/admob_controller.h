// Rewarded videos through the bridge. No host message reports their result, so the event that is
// kept here never runs; TambrelSystem::GameShowRewardVideoAd is the route that answers.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/signal.h"

namespace fp {

class AdmobController {
 public:
  // Replaces the instance.
  static void Create() { instance = std::make_unique<AdmobController>(); }
  // Throws when none was made.
  static AdmobController& Instance();

  void ShowRewardVideo(Signal<> onRewarded, const std::string& channel);
  void SetRewardEvent(Signal<> event) { onRewarded = std::move(event); }
  void HandleRewardVideoRewarded() const { onRewarded.Emit(); }

  Signal<> onRewarded;

 private:
  static inline std::unique_ptr<AdmobController> instance;
};

}  // namespace fp
