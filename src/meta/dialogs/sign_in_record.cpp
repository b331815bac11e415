#include "meta/dialogs/sign_in_record.h"

#include "framework/core/record_manager.h"
#include "framework/core/util.h"

namespace fp::sign_in {
namespace {

std::string TodaysKey() { return "iSignOK" + Util::GetNowTime_Day(); }

// Days claimed in the cycle. A count that no claim leaves behind starts the cycle again.
int ClaimedDays() {
  const int count = RecordManager::GetIntRecord("LevelData", "SignCount", 0);
  return count >= 0 && count <= kDays ? count : 0;
}

}  // namespace

bool IsTodayClaimed() { return RecordManager::GetIntRecord("LevelData", TodaysKey(), 0) != 0; }

int StampedDays() {
  const int count = ClaimedDays();
  return count >= kDays && !IsTodayClaimed() ? 0 : count;
}

std::optional<int> NextDay() {
  const int stamped = StampedDays();
  return stamped < kDays ? std::optional(stamped) : std::nullopt;
}

void ClaimToday(int day) {
  RecordManager::SaveRecord("LevelData", TodaysKey(), 1);
  RecordManager::SaveRecord("LevelData", "SignCount", day + 1);
}

}  // namespace fp::sign_in
