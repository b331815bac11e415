/*
 * Opens a box for a newcomer directly and for others through a rewarded video, whose signal leads
 * to AfterOpenCommonBox. It also words how much the player's balance lacks.
 */
#include "platform/pages/reward_page.h"

#include <cmath>

#include "framework/core/strings.h"
#include "platform/host/custom.h"
#include "platform/host/language_controller.h"
#include "platform/host/tambrel_controller.h"
#include "platform/host/tambrel_system_old.h"
#include "platform/pages/cash_requests.h"
#include "platform/pages/page_texts.h"

namespace fp {

void RewardPage::Awake() {
  instance = this;
  gameObject().SetActive(false);
}

void RewardPage::OpenBox() {
  Log::Info("打开宝箱");
  if (isNewbie) return ObtainNewbieReward();
  Signal<> onRewarded;
  onRewarded.Add(Owned(*this, [this] { AfterOpenCommonBox(); }));
  TambrelController::ShowRewardedVideo(onRewarded, "");
}

void RewardPage::AfterOpenCommonBox() { ObtainBoxReward(Custom::GetLevelPlaying() - 1); }

void RewardPage::CheckNewbieReward() {
  if (ArchiveController::GetNewbieStatus()) ArchiveController::SetNewBieStatus(false);
}

std::string RewardPage::GetMoneyTip() const {
  constexpr double kThreshold = 100;
  if (!TambrelSystemOld::instance) return {};
  const auto balance = ParseDecimal<double>(TambrelSystemOld::instance->AppUserInfo.cashBalance);
  // The test is negated so that a balance that is not a number also gives no tip.
  if (!balance || !(*balance < kThreshold)) return {};
  // A balance of 37.25 gives 62.75 * 100 = 6275 hundredths. Rounding keeps a product just under a
  // whole number from losing one.
  const int64_t gap = std::llround((kThreshold - *balance) * 100);
  return LanguageController::Format(page_text::kWithdrawGap,
                                    TambrelAppCurrency::DisplayAmount(gap));
}

}  // namespace fp
