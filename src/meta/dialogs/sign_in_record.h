// Where the player stands in the seven-day sign-in. Only claims move the cycle on: a missed day
// loses nothing.
#pragma once

#include <optional>

namespace fp::sign_in {

// Days count from 0.
inline constexpr int kDays = 7;

bool IsTodayClaimed();
// A finished cycle keeps its stamps until the day of its last claim is over.
int StampedDays();
// The day that the next claim takes; none while a finished cycle is still on show.
std::optional<int> NextDay();
void ClaimToday(int day);

}  // namespace fp::sign_in
