#include "platform/pages/daily/daily_item_controller.h"

#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "framework/ui/toast.h"
#include "platform/client/tambrel_app_currency.h"
#include "platform/host/archive_controller.h"
#include "platform/host/language_controller.h"
#include "platform/pages/cash_requests.h"
#include "platform/pages/daily/daily_page_controller.h"
#include "platform/pages/daily/daily_system.h"
#include "platform/pages/page_texts.h"
#include "platform/pages/pages_controller.h"

namespace fp {
namespace {

void StoreLastClaimed(int day) {
  ArchiveController::SetDailyRewardGetTimes(day);
  if (DailyPageController::instance) DailyPageController::instance->SetContent();
}

}  // namespace

void DailyItemController::SetItemStatus(int status) {
  itemStatus = status;
  SetContent();
}

void DailyItemController::SetStatus() {
  if (ArchiveController::GetLoginTimes() < dayNumber) return SetItemStatus(kLocked);
  SetItemStatus(ArchiveController::GetDailyRewardGetTimes() < dayNumber ? kClaimable : kClaimed);
}

void DailyItemController::SetContent() {
  cashNum->text = dayNumber == DailySystem::kDays
                      ? LanguageController::GetString(page_text::kBigPrize)
                      : LanguageController::GetString(page_text::kAmountPrefix) +
                            TambrelAppCurrency::DisplayAmount(DailySystem::AmountOf(dayNumber));
  cashNum->gameObject().SetActive(itemStatus != kClaimed);
  gotSymbol->SetActive(itemStatus == kClaimed);
  highlight->SetActive(itemStatus == kClaimable);
}

void DailyItemController::OnClick() {
  constexpr int kTexts[] = {page_text::kDayLocked, page_text::kDayClaimable,
                            page_text::kDayClaimed};
  DailyPageController::instance->toast->ShowMessage(
      LanguageController::Format(kTexts[itemStatus], std::to_string(dayNumber)));
}

void DailyItemController::GetReward(bool obtain) {
  if (claiming_) return;
  Log::Info("领取奖励 {}天 {} 调用客户端接口", dayNumber,
            TambrelAppCurrency::DisplayAmount(DailySystem::dailyRewardAmount.at(dayNumber - 1)));
  if (obtain) return RealObtain();
  WatchVideo(*this, "sign_obtain_button", [this] { RealObtain(); });
}

// The claim is stored first, so that quitting in between cannot pay a day twice. It is taken back
// only when the platform surely paid nothing: a claim that may have been paid, late or with its
// answer lost, stays claimed, or a second tap would pay the day again.
void DailyItemController::RealObtain() {
  if (claiming_ || DailySystem::GetRewardAvailable().nextReward != dayNumber) return;
  claiming_ = true;
  StoreLastClaimed(dayNumber);
  const int cash = DailySystem::AmountOf(dayNumber);
  const auto granted = [cash] {
    claiming_ = false;
    PagesController::ShowCash(cash, /*isDouble=*/true);
  };
  const auto failed = [day = dayNumber](ApiFailure failure) {
    claiming_ = false;
    // Unless a new cycle has begun meanwhile.
    if (failure == ApiFailure::kRefused && ArchiveController::GetDailyRewardGetTimes() == day) {
      StoreLastClaimed(day - 1);
    }
  };
  GrantCash(cash, "每日签到", granted, failed);
}

}  // namespace fp
