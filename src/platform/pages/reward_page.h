// The reward-box page: the mystery box's forerunner. It hides itself when it is made, and no flow
// of the game shows it.
#pragma once

#include "engine/ui/signal.h"
#include "platform/pages/common_reward_controller.h"

namespace fp {

class RewardPage : public Component {
 public:
  static inline Ref<RewardPage> instance;

  void OpenBox();
  void AfterOpenCommonBox();
  void CheckNewbieReward();
  // How much the balance last fetched is short of 100, as a sentence; empty when it is not.
  std::string GetMoneyTip() const;
  void ShowBoxReward(bool) {}
  void HideReward(bool) {}

  Ref<GameObject> closeBox, openBox, boxArea, boxTalk, boxTalkNew;
  Ref<Text> boxMoneyTip;
  Signal<> openBoxEvent;
  bool isNewbie = false;
  LevelRewardStatus levelRewardStatus;

 private:
  void Awake() override;
};

}  // namespace fp
