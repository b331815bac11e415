// The coins that fly when a cash reward is collected, and the label with the credited amount. It
// plays whenever its object is switched on, and switches it off again.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fp {

class Skeleton;
class Text;

// Shows `object`, slides it from `away` to `home` and, `stay` seconds later, back. It ends hidden,
// at home.
void PeekIn(GameObject& object, Vec2 away, Vec2 home, float stay);

class CommonRewardAni : public Component {
 public:
  static constexpr char kCoinClip[] = "CashCollect";

  void InitCashBalance(bool isDouble, int rewardCashAmount);

  std::vector<Ref<Skeleton>> cashAnis;
  Ref<GameObject> Balance;
  Ref<Text> CashBalance;

 private:
  void Awake() override { home_ = Balance->AnchoredPosition(); }
  void OnEnable() override;
  Routine ReleaseCoins();

  Vec2 home_;
};

}  // namespace fp
