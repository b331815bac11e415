// The chest that a video opens after a win: one reward from each of three groups. It leads on to
// the level-start window.
#pragma once

#include <array>

#include "framework/ui/reward_type.h"
#include "framework/ui/ui_window_base.h"
#include "platform/host/platform_hooks.h"

namespace fp {

struct RewardItem {
  int iType = 0;  // a reward code
  int iCount = 0;
};

class AdChestWindow : public UIWindowBase, public VideoRewardTarget {
 public:
  static constexpr int kItems = 3;
  static inline Ref<AdChestWindow> Instance;

  void OnOpen() override;
  void OnOpenChest();
  void AdVideoCallback();
  static void OpenPlayWindow();
  // Leaves the chest unopened.
  void ShowPlayWindow();

  std::array<Ref<Image>, kItems> mItemImage;
  std::array<Ref<Text>, kItems> mItemText, mItemHintText;
  Ref<Text> mOpenButtonText;

 private:
  void OnVideoWatched() override { AdVideoCallback(); }
  void LoadGroups();

  std::vector<std::vector<RewardItem>> mAllItemList;
  std::vector<RewardType> mRewardList;  // drawn for this opening
};

}  // namespace fp
