/*
 * Fetches a page by its canvas, creating it when there is none, then shows it or passes a call on
 * to it. The lookups share PageOf, whose empty result in fake mode leaves the callers with nothing
 * to do. DailyCheck makes no such lookup, so fake mode does not stop it here.
 */
#include "platform/pages/pages_controller.h"

#include "engine/scene/template.h"
#include "engine/system/log.h"
#include "platform/client/tambrel_app_currency.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/pages/daily/daily_page_controller.h"
#include "platform/pages/daily/daily_system.h"
#include "platform/pages/draw_page.h"
#include "platform/pages/reward_page.h"

namespace fp {
namespace {

// None in fake mode.
template <class Page>
Ref<Page> PageOf(const char* canvas) {
  if (TambrelAppEnvironment::isFake) return {};
  // The new page has to set its own instance while it is being made, as RewardPage does in Awake.
  // Otherwise the return below hands back nothing, and the next call makes a second page.
  if (!Page::instance) Instantiate(canvas);
  return Page::instance;
}

}  // namespace

void PagesController::ShowCommonRewardPage(const LevelRewardStatus& l, bool isDouble) {
  Log::Info("CommonRewardController is PreLoad - > {}", TambrelAppEnvironment::isFake);
  const auto popup = PageOf<CommonRewardController>(kCommonRewardCanvas);
  if (!popup) return;
  Log::Info("CommonRewardController is PreLoad name - > {}", popup->gameObject().name);
  popup->SetContent(l, isDouble);
  popup->Show();
}

void PagesController::ShowCash(int cash, bool isDouble) {
  ShowCommonRewardPage({cash, TambrelAppCurrency::DisplayAmount(cash)}, isDouble);
}

void PagesController::ShowDailyPage() {
  if (const auto page = PageOf<DailyPageController>(kDailyCanvas)) page->Show();
}

void PagesController::ShowDrawPage() {
  if (const auto page = PageOf<DrawController>(kDrawCanvas)) page->Show();
}

void PagesController::ShowBoxRewardPage(bool /*showCancel*/) { PageOf<RewardPage>(kRewardCanvas); }

void PagesController::CheckNewbieReward() {
  if (const auto page = PageOf<RewardPage>(kRewardCanvas)) page->CheckNewbieReward();
}

void PagesController::DailyCheck() { DailySystem::DailyCheck(); }

}  // namespace fp
