/*
 * Credits a reward by its code, straight to the player's store or through the owed list, which
 * calls AddToStore in turn, and finds the icon for a code.
 */
#include "framework/ui/reward_type.h"

#include <array>

#include "framework/player/user_data.h"
#include "framework/ui/owed_rewards.h"

namespace fp {

void RewardType::Credit() const {
  if (owed != 0) {
    OwedRewards::Pay(*this);
  } else {
    AddToStore();
  }
}

void RewardType::AddToStore() const {
  UserData& user = UserData::Instance();
  // The fraction is cut off, so 2.9 counts as 2; unlimited lives pass `num` whole.
  const int count = static_cast<int>(num);
  if (type == kLives) {
    user.AddLoveCount(count);
  } else if (type == kGold) {
    user.AddUserGold(count);
  } else if (IsProp()) {
    user.AddProps(type - kFirstProp, count);
  } else if (IsUnlimitedLives()) {
    user.AddLoveInfinite(type, num);
  }
}

std::string_view RewardIcon(int code) {
  static constexpr std::array<std::string_view, RewardType::kUnlimitedTwoHours> kIcons = {
      "Icon/heart",
      "Icon/coins_medium",
      "Icon/aim_line",
      "Icon/third_slot",
      "Icon/extra_moves",
      "Icon/bomb",
      "Icon/arrow",
      "Icon/colour_ball",
      "Icon/heart_60_minutes",
      "Icon/heart_30_minutes",
      "Icon/heart_120_minutes"};
  // Code 12 takes the hour's icon, at index 8. A code below 1 makes at() throw.
  return kIcons.at((code > RewardType::kUnlimitedTwoHours ? RewardType::kUnlimitedHour : code) - 1);
}

}  // namespace fp
