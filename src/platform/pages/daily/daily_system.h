// The rules of the daily cash sign-in: a cycle of seven days that moves on with the calendar,
// missed days included, and the days of it that were claimed.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fp {

struct RewardStatus {
  int leftNum = 0;     // the days that can be claimed
  int nextReward = 0;  // the first of them, from 1; 0 when there is none
};

class DailySystem {
 public:
  static constexpr int kDays = 7;

  static void DailyInit(std::vector<int> data) { dailyRewardAmount = std::move(data); }
  // On a new date, moves the cycle on and opens the page.
  static void DailyCheck();
  static RewardStatus GetRewardAvailable();
  static bool GetRedPointStatus() { return GetRewardAvailable().leftNum != 0; }
  // The hundredths of the player's currency that a day, from 1, pays.
  static int AmountOf(int day);
  // For the debug environment: from now on a day passes every five minutes.
  static void AutoAddDay();

  static inline std::vector<int> dailyRewardAmount = {50, 100, 200, 400, 600, 800, 1000};
};

// Lets its object be seen only while a day can be claimed.
class DailyRedPointController : public Component {
  void Update() override { gameObject().SetScale(DailySystem::GetRedPointStatus() ? 1 : 0); }
};

}  // namespace fp
