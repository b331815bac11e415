// The top bar's buttons.
#include "engine/ui/button.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/ui/ui_manager.h"
#include "meta/top_bar/top_ui_window.h"
#include "platform/host/tambrel_app_interaction.h"
#include "platform/host/tambrel_bridge.h"
#include "platform/pages/pages_controller.h"
#include "platform/pages/withdraw/ui_window_manager.h"

namespace fp {
namespace {

// Writes the handler's name to the log and sends the event to the host app.
void Report(const char* handler, const std::string& event) {
  Log::Info("{}", handler);
  TambrelAppInteraction::GameLogEvent(event, "");
}

// Shared by the avatar and both cash buttons. It plays the click sound and logs, but reports no
// event.
void OpenWallet(const char* handler) {
  AudioPlayManager::PlaySFX2D("button");
  Log::Info("{}", handler);
  UIManager::OpenUIWindow("walletUIWindow");
}

}  // namespace

// Ties each button name to a method of this window. A further button needs a row here and a
// handler without parameters, since all rows share one pointer type. The two cash buttons are
// bound apart, through their own references.
void TopUIWindow::BindEntries() {
  using Handler = void (TopUIWindow::*)();
  constexpr std::pair<const char*, Handler> kEntries[] = {
      {"GoldAdd", &TopUIWindow::ClickGoldAdd},    {"LoveAdd", &TopUIWindow::ClickLoveAdd},
      {"TopAvatar", &TopUIWindow::ClickAvatar},   {"SignCard", &TopUIWindow::ClickSignCard},
      {"ScratchCard", &TopUIWindow::ScratchCard}, {"SlotCard", &TopUIWindow::SlotCard},
      {"Lottery", &TopUIWindow::ClickLottery},    {"Withdraw", &TopUIWindow::ClickWithdraw},
  };
  for (const auto& [name, handler] : kEntries) AddOnClickListener(name, handler);
}

void TopUIWindow::BindCashButtons() {
  // OnOpen comes here on each opening. Without the Clear, a second opening would add a second
  // handler, and one click would then open the wallet twice.
  CashInfoBt->onClick.Clear();
  CashInfoBt->onClick.Add([this] { ClickCashInfo(); });
  WithDrawButton->onClick.Clear();
  WithDrawButton->onClick.Add([this] { WithDrawButtonFun(); });
}

void TopUIWindow::ClickGoldAdd() { UIManager::OpenUIWindow("AdGoldUIWindow"); }
void TopUIWindow::ClickLoveAdd() { UIManager::OpenUIWindow("BuyLoveUIWindow"); }
void TopUIWindow::ClickAvatar() { OpenWallet("ClickAvatar"); }
void TopUIWindow::ClickCashInfo() { OpenWallet("ClickCashInfo"); }

// Like the other reporting handlers, it sends its event before it opens the page.
void TopUIWindow::ClickSignCard() {
  Report("ClickSignCard", "custom_click_daily_sign_button");
  PagesController::ShowDailyPage();
}

void TopUIWindow::ScratchCard() {
  Report("ScratchCard", "custom_click_scratchcard_button");
  TambrelAppInteraction::OpenAppPage(APP_PAGE_TYPE::SCRATCH_CARD);
}

void TopUIWindow::SlotCard() {
  Report("SlotCard", "custom_click_slot_button");
  TambrelAppInteraction::OpenAppPage(APP_PAGE_TYPE::LUCKY_SLOT);
}

// Goes through the bridge with a page address instead of a page type, and it only logs the click.
void TopUIWindow::ClickLottery() {
  Log::Info("ClickLottery");
  TambrelBridge::THIS().OpenAppPage("flinderpop://lucky_slot");
}

void TopUIWindow::ClickWithdraw() {
  Report("ClickWithdraw", "custom_click_newbwithdraw_button");
  // This window belongs to the platform pages' own manager, not to the UIManager that opens the
  // shops, and it is named by path.
  UIWindowManager::Instacnce->OpenUIWindow(UIWindowManager::WithDrawUIWindowPath);
}

}  // namespace fp
