/*
 * Fills the wallet window and answers its buttons. The balance is asked for on opening, every
 * kRefreshFrames frames and after a paid speed-up; the answer arrives later and sets the shown
 * sum, the tip and, overseas, the figure that Withdraw checks. A speed-up is counted when tapped,
 * then plays a video, and pays cash from the callback. The switches keep no state of their own:
 * the audio volumes decide which face shows, and the face decides what a tap does.
 */
#include "platform/pages/wallet_ui_window.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/math/saturate.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/util.h"
#include "framework/ui/toast.h"
#include "framework/ui/ui_manager.h"
#include "platform/client/tambrel_app_api.h"
#include "platform/client/tambrel_app_currency.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/archive_controller.h"
#include "platform/host/language_controller.h"
#include "platform/host/platform_hooks.h"
#include "platform/host/remote_config_controller.h"
#include "platform/host/tambrel_app_interaction.h"
#include "platform/host/tambrel_system.h"
#include "platform/pages/page_texts.h"

namespace fp {
namespace {

using Account = TambrelAppEnvironment;

// Counted in frames and not in time: two seconds at 60 frames a second, four at 30.
constexpr int kRefreshFrames = 120;
// Compared with the count after the tap has raised it, so taps 1 to 20 pay the larger sum and tap
// 21 the small one.
constexpr int kRichSpeedUps = 20;

}  // namespace

void walletUIWindow::OnEnable() {
  TambrelAppInteraction::GameLogEvent("custom_game_my_wallet_show", "");
}

void walletUIWindow::OnOpen() {
  Instance = this;
  AddOnClickListener("CloseButton", [this] { UIManager::CloseUIWindow(*this); });
  AddOnClickListener("WithdrawButton", &walletUIWindow::Withdraw);
  AddOnClickListener("WithdrawSpeed", &walletUIWindow::SpeedUp);
  AddOnClickListener("MusicSwitch", &walletUIWindow::SwitchMusic);
  AddOnClickListener("SoundSwitch", &walletUIWindow::SwitchSound);
  ShowSwitches();

  const int speedUp = RemoteConfigController::remote_speed_up_withdrawal;
  Log::Info("remote_speed_up_withdrawal = > {}", speedUp);
  // Any value but 1 hides the row.
  m_objectList.at(2)->SetActive(speedUp == 1);
  if (Account::country == "us") Iconzf->sprite = Util::GetResourcesSprite("Icon/paypal");
  if (Account::country == "in") Iconzf->sprite = Util::GetResourcesSprite("Icon/paytm");

  ShowSpeedUpsLeft();
  // Blank until the first answer, so that no placeholder passes for a balance.
  cashBalance->text.clear();
  shortTip->text.clear();
  RefreshBalance();
}

void walletUIWindow::Update() {
  if (++updateTimes < kRefreshFrames) return;
  updateTimes = 0;
  RefreshBalance();
}

void walletUIWindow::RefreshBalance() {
  TambrelAppApi::GetCashBalance().Then(*this, "更新钱包", [this](const ApiAnswer& answer) {
    const int cash = answer.Cash("balance");
    cashBalance->text = TambrelAppCurrency::GetSymbol() + TambrelAppCurrency::DisplayAmount(cash);
    CashDisplay::Show(cash);
    // The answer counts hundredths, so 1234 becomes 12.34. Elsewhere the field stays 0, which does
    // no harm because Withdraw reads it only overseas.
    if (Account::isOversea) currentCashBalance = cash / 100.f;
    shortTip->text = WithdrawGapText(cash);
  });
}

// Overseas, a balance under the limit gets a toast with what is missing instead of the cash page.
// Until the first answer the balance counts as 0.
void walletUIWindow::Withdraw() {
  Log::Info("The wallet's withdraw button was tapped");
  if (Account::isOversea && currentCashBalance < withdrawLimit) {
    // Back to hundredths; rounding keeps a float such as 12.34 from losing a unit on its way to
    // 1234.
    toast->ShowMessage(WithdrawGapText(std::lround(currentCashBalance * 100)));
  } else {
    TambrelAppInteraction::OpenAppPage(APP_PAGE_TYPE::BONUS_CASH);
  }
}

void walletUIWindow::ShowSpeedUpsLeft() {
  // After 53 speed-ups this shows 0 and not -3. The number is for show: SpeedUp does not look at
  // it.
  const int left = std::max(0, MaxCount - ArchiveController::GetSpeedTimes());
  speedTimes->text = LanguageController::Format(page_text::kSpeedUpsLeft, std::to_string(left));
}

void walletUIWindow::SpeedUp() {
  Log::Info("The wallet's speed-up was tapped");
  // Counted before the video starts, so one that is broken off uses up a speed-up too. The sum is
  // taken in 64 bits, so that adding 1 to the largest int does not overflow before Saturate sees
  // it.
  ArchiveController::SetSpeedTimes(Saturate(int64_t{ArchiveController::GetSpeedTimes()} + 1));
  ShowSpeedUpsLeft();
  WatchVideo(*this, "speed_withdraw", [this] { ObtainSpeedUpReward(); });
}

void walletUIWindow::ObtainSpeedUpReward() {
  const bool rich = ArchiveController::GetSpeedTimes() <= kRichSpeedUps;
  const int cash = TambrelSystem::getCashCount(rich ? 10 + Random::Range(0, 6) : 1);
  Log::Info("The speed-up pays {}", cash);
  // Asking again in the callback shows the new sum without waiting for the timer in Update.
  GrantCash(cash, "加速提现", Owned(*this, [this] { RefreshBalance(); }));
}

// Only a full volume of 1 counts as on. The off face is always the opposite of the on face, so
// exactly one is active.
void walletUIWindow::ShowSwitches() {
  musicOnBtn->SetActive(AudioPlayManager::MusicVolume() == 1);
  musicOffBtn->SetActive(!musicOnBtn->IsActiveSelf());
  soundOnBtn->SetActive(AudioPlayManager::SFXVolume() == 1);
  soundOffBtn->SetActive(!soundOnBtn->IsActiveSelf());
}

void walletUIWindow::SwitchMusic() {
  // The active face tells the current state, so ShowSwitches must have run before the first tap;
  // OnOpen sees to that.
  AudioPlayManager::SetMusicVolume(musicOnBtn->IsActiveSelf() ? 0 : 1);
  AudioPlayManager::SaveVolume();
  ShowSwitches();
}

void walletUIWindow::SwitchSound() {
  AudioPlayManager::SetSFXVolume(soundOnBtn->IsActiveSelf() ? 0 : 1);
  AudioPlayManager::SaveVolume();
  ShowSwitches();
}

}  // namespace fp
