/*
 * Draws the sign-in page from the stored counters and passes a click on its button to the cell of
 * the first claimable day. SetContent recomputes everything, so it can be called after any change
 * to the counters, as the cells do when a claim is stored or taken back.
 */
#include "platform/pages/daily/daily_page_controller.h"

#include "engine/system/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/util.h"
#include "platform/client/tambrel_app_currency.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/archive_controller.h"
#include "platform/host/language_controller.h"
#include "platform/pages/daily/daily_item_controller.h"
#include "platform/pages/daily/daily_system.h"
#include "platform/pages/page_texts.h"

namespace fp {

void DailyPageController::Awake() {
  if (const std::string& country = TambrelAppEnvironment::country;
      country == "us" || country == "in") {
    // In other countries the background keeps the sprite it already has.
    dailybg->sprite = Util::GetResourcesSprite("Common/dailybg_" + country);
  }
  instance = this;
  for (DailyItemController& item : dailyItems) item.SetStatus();
}

void DailyPageController::Show() {
  SetContent();
  gameObject().SetActive(true);
  Log::Info("显示每日签到页面");
}

void DailyPageController::SetContent() {
  for (DailyItemController& item : dailyItems) item.SetStatus();
  const int left = DailySystem::GetRewardAvailable().leftNum;
  btnNormal->SetActive(left != 0);
  btnGray->SetActive(left == 0);
  // A video is asked for only while more than one day is open.
  videoSign->SetActive(left > 1);
  if (left > 0) {
    textNormalBtn->text = LanguageController::GetString(left == 1 ? page_text::kCollect
                                                                  : page_text::kWatchAndCollect);
    return;
  }
  const int today = ArchiveController::GetLoginTimes();
  // Names the next day's amount: after day 3 that is day 4, and after day 7 the cycle starts over
  // with day 1.
  const int cash = DailySystem::AmountOf(today < DailySystem::kDays ? today + 1 : 1);
  cashTomorrow->text =
      LanguageController::Format(page_text::kTomorrow, TambrelAppCurrency::DisplayAmount(cash));
}

void DailyPageController::OnNormalClick() {
  const RewardStatus status = DailySystem::GetRewardAvailable();
  // The cells must be in day order. With five days reached and two claimed, three are left and the
  // third cell, at index 2, claims after a video.
  if (status.leftNum > 0) dailyItems.at(status.nextReward - 1)->GetReward(status.leftNum == 1);
}

}  // namespace fp
