// The lists of rewards that wait for the reward window. It lives on the window manager's object.
#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"
#include "framework/ui/reward_type.h"

namespace fp {

class RewardWindow;

class RewardQueue : public Component {
 public:
  void Add(std::vector<RewardType> list);
  // Without showing them. A list that the window already has is the window's to credit.
  void CreditAll();

 private:
  void OnApplicationQuit() override { CreditAll(); }
  void Open();
  void HandOver(RewardWindow& window);

  std::deque<std::vector<RewardType>> mReawrd;
  bool loading_ = false;
};

}  // namespace fp
