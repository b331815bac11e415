// Opens the reward platform's pages. Each is made on first use and lasts until the scene changes.
// In fake mode none opens.
#pragma once

#include "platform/pages/common_reward_controller.h"

namespace fp {

class PagesController {
 public:
  static constexpr char kCommonRewardCanvas[] = "Prefabs/CommonRewardCanvas";
  static constexpr char kDailyCanvas[] = "Prefabs/DailyCanvas";
  static constexpr char kRewardCanvas[] = "Prefabs/RewardCanvas";
  static constexpr char kDrawCanvas[] = "Prefabs/DrawCanvas";

  static void ShowCommonRewardPage(const LevelRewardStatus& l, bool isDouble);
  // The same for so many hundredths, in their usual form.
  static void ShowCash(int cash, bool isDouble);
  static void ShowDailyPage();
  static void ShowDrawPage();
  // These two only make the reward-box page, which hides itself.
  static void ShowBoxRewardPage(bool showCancel);
  static void CheckNewbieReward();
  static void DailyCheck();
  // The wallet is a window of UIManager, which the top bar opens.
  static void ShowWalletPage() {}
};

}  // namespace fp
