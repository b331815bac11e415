// Free gold for a video. It opens wherever the player is short of gold.
#pragma once

#include "framework/ui/ui_window_base.h"
#include "platform/host/platform_hooks.h"

namespace fp {

class AdGoldUIWindow : public UIWindowBase, public VideoRewardTarget {
 public:
  static constexpr int kGold = 600;
  static inline Ref<AdGoldUIWindow> Instance;

  void OnOpen() override;
  void AdVideoCallback();

  Ref<Text> TitleText, WatchText;

 private:
  void OnVideoWatched() override { AdVideoCallback(); }
  void WatchVideo();
};

}  // namespace fp
