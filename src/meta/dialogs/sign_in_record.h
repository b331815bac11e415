// Where the player stands in the seven-day sign-in. Only claims move the cycle on: a missed day
// loses nothing.
#pragma once

#include <optional>

#include "framework/ui/reward_type.h"

namespace fp::sign_in {

// Days count from 0.
inline constexpr int kDays = 7;

bool IsTodayClaimed();
// A finished cycle keeps its stamps until the day of its last claim is over.
int StampedDays();
// The day that the next claim takes; none while a finished cycle is still on show.
std::optional<int> NextDay();
// Stores the claim with its gift owed, so that a run that ends at any moment leaves the day
// unclaimed, or claimed with its gift paid by the next start at the latest. Returns the gift for
// the reward window. Not to be called while saves are held (RecordManager::OneWrite): the gift must
// reach the disk first.
RewardType ClaimToday(int day, const RewardType& gift);

}  // namespace fp::sign_in
