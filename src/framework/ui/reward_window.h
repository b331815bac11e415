// Shows rewards one after another, credits each, and flies lives and gold to the top bar. It is
// opened through UIManager::Reward and closes itself.
#pragma once

#include <deque>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/core/timer.h"
#include "framework/ui/reward_type.h"
#include "framework/ui/ui_window_base.h"

namespace fp {

class RewardWindow : public InstantWindow {
 public:
  static constexpr char kIconTemplate[] = "Reward/RewardObj";
  static constexpr char kBurstTemplate[] = "Reward/jiangli_tongyong";

  // Enqueue, then Proceed.
  void InitReward(const std::vector<RewardType>& rewardList);
  // The list is shown after those that the window already has, in rounds of up to eight.
  void Enqueue(const std::vector<RewardType>& rewardList);
  // Unless a round is under way: starts the next, or closes the window when there is none.
  void Proceed();

  void OnOpen() override;
  void OnClose() override { Settle(); }

  std::vector<Sprite> rewardImg;  // by code - 1
  float delayTime = 0.5f;         // seconds between two entries

 private:
  struct Entry {
    RewardType reward;
    TimerHandle timer;  // until it is shown
    Ref<GameObject> icon;
    bool credited = false;
  };

  void OnUIDestroy() override { Settle(); }
  void OnApplicationQuit() override { CreditTheRest(); }

  // These take an index into `round_`.
  void ShowEntry(size_t index);
  void OnPunched(size_t index);
  void Fly(size_t index);
  void OnArrived(size_t index);
  void Credit(size_t index);

  Routine EndRoundSoon();
  void EndRound();
  void CreditTheRest();
  // Leaves nothing owed, running or on show.
  void Settle();
  void ClearRound();

  std::vector<Entry> round_;
  std::deque<std::vector<RewardType>> waiting_;
};

}  // namespace fp
