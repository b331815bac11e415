/*
 * Sends the reward and balance requests and turns their answers into popups, callbacks or a
 * sentence. Granting, newbie and box requests are tied to the platform object, whereas a video is
 * tied to the page that asked for it. Amounts are hundredths throughout, except the withdraw
 * threshold, which is in whole units.
 */
#include "platform/pages/cash_requests.h"

#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "platform/client/tambrel_app_api.h"
#include "platform/client/tambrel_app_currency.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/language_controller.h"
#include "platform/host/platform_hooks.h"
#include "platform/host/tambrel_system.h"
#include "platform/pages/page_texts.h"
#include "platform/pages/pages_controller.h"

namespace fp {
namespace {

constexpr int kThreshold = 100;

TambrelApp::TambrelSystem& Platform() { return TambrelSystem::instance; }

}  // namespace

void GrantCash(int cash, const std::string& label, std::function<void()> granted,
               std::function<void(ApiFailure)> failed) {
  // The presence of cash_balance decides the outcome, not its value, so a balance of 0 still
  // counts as a grant.
  const auto answered = [granted, failed](const ApiAnswer& answer) {
    if (answer.Has("cash_balance")) {
      CashDisplay::Show(answer.Cash("cash_balance"));
      // What was paid stays paid, whatever becomes of showing it.
      Guarded(granted);
    } else if (failed) {
      failed(ApiFailure::kRefused);
    }
  };
  // The same failed callback also goes to Then, which covers requests that end without an answer.
  TambrelAppApi::obtainCashReward(TambrelAppCurrency::convertCashAmountToQZDAmount(cash))
      .Then(Platform(), label, answered, failed);
}

void ObtainNewbieReward() {
  TambrelAppApi::obtainNewbReward().Then(Platform(), "新手奖励", [](const ApiAnswer& answer) {
    PagesController::ShowCash(answer.Cash("reward_amount"), /*isDouble=*/true);
  });
}

void ObtainBoxReward(int progressIndex, std::function<void(int cash)> answered) {
  TambrelAppApi::obtainLevelReward(progressIndex)
      .Then(Platform(), "关卡宝箱奖励", [answered](const ApiAnswer& answer) {
        const int cash = answer.Cash("reward_amount");
        // The caller hears of a zero reward too; only the popup is skipped for it.
        if (answered) answered(cash);
        if (cash != 0) PagesController::ShowCash(cash, /*isDouble=*/false);
      });
}

void WatchVideo(const Object& owner, const std::string& channel, std::function<void()> watched) {
  // The host may report one video twice.
  const auto paid = std::make_shared<bool>(false);
  // The flag is shared by pointer, so copies of this callback see one value. The exchange runs
  // only for a result of 1, so an earlier unsuccessful report does not use it up.
  Platform().GameShowRewardVideoAd(channel, Owned(owner, [=](int isSuccess, const std::string&) {
                                     Log::Info("Video {}: {}", channel, isSuccess);
                                     if (isSuccess == 1 && !std::exchange(*paid, true)) watched();
                                   }));
}

int WithdrawThreshold() { return TambrelSystem::getCashCount(kThreshold); }

std::string WithdrawGapText(int balance) {
  // Brings the threshold to hundredths before subtracting, in 64 bits. With a threshold of 100 and
  // a balance of 2500, the gap is 10000 - 2500 = 7500.
  const int64_t gap = int64_t{100} * WithdrawThreshold() - balance;
  if (!TambrelAppEnvironment::isOversea || gap <= 0) return {};
  return LanguageController::Format(page_text::kWithdrawGap,
                                    TambrelAppCurrency::DisplayAmount(gap));
}

void ShowWithdrawGap(Text& tip) {
  TambrelAppApi::GetCashBalance().Then(tip, "通用奖励弹窗", [&tip](const ApiAnswer& answer) {
    // An empty result clears whatever the tip showed before.
    tip.text = WithdrawGapText(answer.Cash("balance"));
  });
}

}  // namespace fp
