/*
 * Counts down the time left in the withdraw activity and tells which of its days it is. Awake
 * reads the time of the first launch, and the countdown and the day are both derived from it and
 * the clock. Once the time is up or the cash is withdrawn, Update hides the entry and does no
 * more.
 */
#include "platform/pages/withdraw/timing.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "framework/core/util.h"
#include "framework/startup/game_entry.h"
#include "platform/host/player_prefs_manager.h"
#include "platform/pages/page_hooks.h"
#include "platform/pages/withdraw/withdraw_tasks.h"

namespace fp::TAMBREL {
namespace {

using Key = TAMBRELPLAYERPRFEFTYPE;

constexpr int kLastDay = withdraw::kDays - 1;
constexpr int kDaySeconds = Timing::allTime / withdraw::kDays;

}  // namespace

void Timing::Awake() {
  Instance = this;
  TimingTxt = Get<Text>();
  firstRecordTime = PlayerPrefsManager::GetData(Key::FIRSTLOGINTIME, int64_t{0});
  if (firstRecordTime < -Util::kFarthestTime || firstRecordTime > Util::kFarthestTime) {
    // Beyond any clock it can only be damage, and reads as one that is not a number does.
    Log::Error("The preference {} holds {}, which is no time, and reads as 0", Key::FIRSTLOGINTIME,
               firstRecordTime);
    firstRecordTime = 0;
  }
}

// A clock before the first launch reads as no time passed.
int64_t Timing::SecondsLeft() const {
  return allTime - std::max<int64_t>(Util::GetNowTime() - firstRecordTime, 0);
}

int Timing::GetCurrentDayIndex() const {
  // Whole days left are taken from the last index. At the very start kDays of them are left, which
  // gives -1, and the clamp lifts it to 0; once the time has run out it holds the last day.
  const int today = kLastDay - SecondsLeft() / kDaySeconds;
  return std::clamp(PlayerPrefsManager::GetData(Key::SELECTDAYINDEX, today), 0, kLastDay);
}

void Timing::Update() {
  if (IsStopTiming) return;
  const int64_t left = SecondsLeft();
  if (left <= 0 || PlayerPrefsManager::ISHaveKey(Key::ISBOOLWITHDRAWCASH)) {
    IsStopTiming = true;
    if (const auto bar = gameObject().GetInParents<WithdrawEntryOwner>()) bar->HideWithdrawEntry();
    return;
  }
  const char* form = GameEntry::IsEnglish() ? "{}h{:02}m{:02}s" : "{}时{:02}分{:02}秒";
  // For example, 93784 seconds read 26h03m04s: the hours are not cut at 24.
  TimingTxt->text = fmt::format(fmt::runtime(form), left / 3600, left / 60 % 60, left % 60);
}

}  // namespace fp::TAMBREL
