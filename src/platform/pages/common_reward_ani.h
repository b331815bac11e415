// The coins that fly when a cash reward is collected, and the label with the credited amount. It
// plays whenever its object is switched on, and switches it off again.
#pragma once

#include <functional>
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
  // Makes the coins under `layer`, to fly to `goal`.
  using CoinMaker = std::function<std::vector<Ref<Skeleton>>(GameObject& layer, Vec2 goal)>;

  void InitCashBalance(bool isDouble, int rewardCashAmount);
  // The label stops at the first of `homes` where it hides no text, so that it never covers a
  // counter that the player is reading; the coins fly to wherever it stops.
  void SetHomes(std::vector<Vec2> homes, Vec2 coinGoal, CoinMaker makeCoins);

  std::vector<Ref<Skeleton>> cashAnis;
  // It leaves as the coins come, so the label may stop over it.
  Ref<GameObject> popup;
  Ref<GameObject> Balance;
  Ref<Text> CashBalance;

 private:
  void OnEnable() override;
  Routine ReleaseCoins();
  Vec2 ClearHome() const;
  void AimCoins(Vec2 home);

  std::vector<Vec2> homes_;
  Vec2 coinGoal_;  // when the label is at the first home
  Vec2 aimedAt_;   // the home that the coins fly to now
  CoinMaker makeCoins_;
};

}  // namespace fp
