/*
 * Offers a box that the player opens by agreeing or refuses by closing the window. Agreeing counts
 * the opening and then splits: a newcomer's box closes the window and asks for its reward at once,
 * while a common one goes through WatchVideo and is rewarded in the callback. The path rests on
 * isNewbie, so that must be set before the button is pressed.
 */
#include "platform/pages/mysterious_box_ui_window.h"

#include "engine/ui/text.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/ui/ui_manager.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/custom.h"
#include "platform/host/player_prefs_manager.h"
#include "platform/host/tambrel_app_interaction.h"
#include "platform/pages/cash_requests.h"

namespace fp {
namespace {

constexpr float kWayOutDelay = 3;

}  // namespace

void mysteriousBoxUIWindow::OnEnable() {
  WithdrawGap->text.clear();
  WayOut().SetActive(false);
  AudioPlayManager::PlaySFX2D("box_music");
  // A window enabled again within the three seconds still has the earlier wait pending, which
  // would bring up the way out too soon.
  delay_.Kill();
  delay_ = tween::Sequence(*this).AppendInterval(kWayOutDelay).AppendCallback([this] {
    WayOut().SetActive(true);
  });
  ShowWithdrawGap(WithdrawGap);
  TambrelAppInteraction::GameLogEvent("custom_game_enter_chest_reward_page", "");
}

void mysteriousBoxUIWindow::InitUI() {
  Instance = this;
  BoxEN->SetActive(TambrelAppEnvironment::isOversea);
  BoxCN->SetActive(!TambrelAppEnvironment::isOversea);
  AddOnClickListener("AgreementButton", &mysteriousBoxUIWindow::OnClickAgreement);
  AddOnClickListener("RefuseButton", &mysteriousBoxUIWindow::OnClickRefuse);
}

void mysteriousBoxUIWindow::OnClickRefuse() { UIManager::CloseUIWindow(*this); }

void mysteriousBoxUIWindow::OpenBox() {
  Log::Info("Opening the mystery box");
  TambrelAppInteraction::GameLogEvent("custom_game_chest_reward_accept_open", "");
  PlayerPrefsManager::AddOne(TAMBRELPLAYERPRFEFTYPE::TOTALOPENBOXCOUNT);
  if (!isNewbie) return WatchVideo(*this, "open_box_button", [this] { AfterOpenCommonBox(); });
  HideReward(true);
  ObtainNewbieReward();
}

void mysteriousBoxUIWindow::AfterOpenCommonBox() {
  HideReward(true);
  // The level after the one won is already selected, and progress indexes count from 0.
  const int selected = Custom::GetLevelPlaying();
  Log::Info("The selected level is {}", selected);
  // With level 7 selected, the level won is 6 and its index is 5, hence 7 - 2.
  ObtainBoxReward(selected - 2, [](int cash) { Log::Info("The box holds {}", cash); });
}

void mysteriousBoxUIWindow::HideReward(bool /*fs*/) {
  // It may have been closed while the video ran.
  if (UIManager::GetIsExits(*this)) UIManager::CloseUIWindow(*this);
  WayOut().SetActive(false);
}

}  // namespace fp
