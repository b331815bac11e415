// A reward that is stored with its cause and paid exactly once: as the cause is stored, in the same
// write, the reward is noted as owed; the reward window pays it when it would have credited it
// (RewardType::owed), marking it paid in the same write as the credit, and then clears the debt. A
// run that ends anywhere in between leaves the debt for the next start, which pays it unless the
// mark shows that it was paid.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/ui/reward_type.h"

namespace fp {

class OwedReward {
 public:
  // The debt is kept under `owedKey` in the group of its cause, the mark under `paidKey` in the
  // group that the reward goes to.
  OwedReward(std::string_view group, std::string owedKey, std::string paidKey)
      : group_(group), owedKey_(std::move(owedKey)), paidKey_(std::move(paidKey)) {}

  // The wheel's prize and the seven-day sign-in's gift.
  static const OwedReward& WheelPrize();
  static const OwedReward& SignInGift();
  // At start, for a run that ended before it paid.
  static void PayAll();

  // To be called while the cause's group is held (RecordManager::WriteTogether), so that the two
  // are written together. `id` tells this debt from every earlier one. A debt that is still owed is
  // paid first. Returns the reward as the reward window is to show and pay it.
  RewardType Owe(const RewardType& reward, const std::string& id) const;
  // Credits what is owed, if anything, and returns it.
  std::optional<RewardType> Pay() const;

 private:
  std::string_view group_;
  std::string owedKey_, paidKey_;
};

}  // namespace fp
