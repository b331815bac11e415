#include "meta/dialogs/sign_in_record.h"

#include "framework/core/record_manager.h"
#include "framework/core/util.h"
#include "framework/player/record_keys.h"
#include "framework/ui/owed_rewards.h"

namespace fp::sign_in {
namespace {

std::string TodaysKey() { return LevelDataKey::iSignOK + Util::GetNowTime_Day(); }

// Days claimed in the cycle. A count that no claim leaves behind starts the cycle again.
int ClaimedDays() {
  const int count = RecordManager::GetIntRecord(LevelDataKey::Group, LevelDataKey::SignCount, 0);
  return count >= 0 && count <= kDays ? count : 0;
}

}  // namespace

bool IsTodayClaimed() {
  return RecordManager::GetIntRecord(LevelDataKey::Group, TodaysKey(), 0) != 0;
}

int StampedDays() {
  const int count = ClaimedDays();
  return count >= kDays && !IsTodayClaimed() ? 0 : count;
}

std::optional<int> NextDay() {
  const int stamped = StampedDays();
  return stamped < kDays ? std::optional(stamped) : std::nullopt;
}

RewardType ClaimToday(int day, const RewardType& gift) {
  // The gift is owed in the gold's file before the claim reaches its own. A kill between the two
  // leaves the gift for the next start and the day open; claiming it again then owes nothing more.
  const RewardType owed =
      OwedRewards::OweOnce({gift}, UserDataKey::SignGiftDay, Util::GetNowTime_Day()).front();
  const RecordManager::OneWrite write;
  RecordManager::SaveRecord(LevelDataKey::Group, TodaysKey(), 1);
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::SignCount, day + 1);
  return owed;
}

}  // namespace fp::sign_in
