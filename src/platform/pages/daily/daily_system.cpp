/*
 * Moves the sign-in cycle on when the local date changes and works out which days can be claimed.
 * Two stored counters carry the state: the days reached and the last day claimed. The days between
 * them are open, and claims go in order.
 */
#include "platform/pages/daily/daily_system.h"

#include <chrono>

#include "engine/system/log.h"
#include "engine/system/time.h"
#include "framework/core/strings.h"
#include "platform/host/archive_controller.h"
#include "platform/host/scheduled_task.h"
#include "platform/host/tambrel_system.h"
#include "platform/pages/pages_controller.h"

namespace fp {
namespace {

using Archive = ArchiveController;

// Digits only, so that no locale changes it.
constexpr char kDateFormat[] = "%Y-%m-%d";
constexpr float kDebugDaySeconds = 300;

// Gives nothing for text that is not three numbers or is no real date, such as 2023-02-30.
std::optional<std::chrono::sys_days> ParseDate(const std::string& text) {
  using namespace std::chrono;
  const auto pieces = SplitViews(text, '-');
  if (pieces.size() != 3) return std::nullopt;
  const auto y = ParseDecimal<int16_t>(pieces[0]);
  const auto m = ParseDecimal<int16_t>(pieces[1]), d = ParseDecimal<int16_t>(pieces[2]);
  if (!y || !m || !d) return std::nullopt;
  const year_month_day date = year(*y) / month(*m) / day(*d);
  return date.ok() ? std::optional(sys_days(date)) : std::nullopt;
}

void AddDays(int64_t days) {
  const int64_t reached = Archive::GetLoginTimes() + days;
  // Leaving the range 0 to 7 starts a new cycle at day 1 with nothing claimed: 6 + 1 stays at 7,
  // but 5 + 3 = 8 restarts. Unclaimed days of the old cycle are lost.
  const bool inCycle = reached >= 0 && reached <= DailySystem::kDays;
  Archive::SetLoginTimes(inCycle ? reached : 1);
  if (!inCycle) Archive::SetDailyRewardGetTimes(0);
}

}  // namespace

void DailySystem::DailyCheck() {
  const std::string today = Clock::FormatLocal(kDateFormat);
  if (Archive::GetLastLoginDate() == today) return;
  const auto last = ParseDate(Archive::GetLastLoginDate());
  // Without a readable earlier date, as on a first run, this counts as one day.
  AddDays(last ? (ParseDate(today).value() - *last).count() : 1);
  // Makes further checks on the same date return at the top.
  Archive::SetLastLoginData(today);
  PagesController::ShowDailyPage();
  Archive::SetPigTimes(0);
}

RewardStatus DailySystem::GetRewardAvailable() {
  // Both counters are clamped, so the result never names a day outside the cycle. With 5 reached
  // and 2 claimed it is 3 left, next day 3.
  const int claimed = std::max(Archive::GetDailyRewardGetTimes(), 0);
  const int reached = std::min(Archive::GetLoginTimes(), kDays);
  if (reached <= claimed) return {};
  return {.leftNum = reached - claimed, .nextReward = claimed + 1};
}

int DailySystem::AmountOf(int day) {
  // Days count from 1 and the table from 0; a day without an entry throws.
  return TambrelSystem::getCashCount(dailyRewardAmount.at(day - 1));
}

void DailySystem::AutoAddDay() {
  TambrelCombo::Timer::Schedule(*TambrelSystem::instance, kDebugDaySeconds, [] {
    Log::Info("增加一天");
    AddDays(1);
    // Each run schedules the next, so one call from outside is enough; another would add a second
    // chain of days.
    AutoAddDay();
  });
}

}  // namespace fp
