/*
 * Fills and opens the reward popup, then hands over to the coin layer when the player collects. A
 * plain reward goes straight from the button to GetReward; a double one goes through a video,
 * shows the single credit and then asks the platform for the same amount again. Hiding the popup
 * also sets off the delayed withdraw hint. The popup is hidden rather than destroyed, so its
 * per-opening state is reset in OnEnable.
 */
#include "platform/pages/common_reward_controller.h"

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/timer.h"
#include "framework/core/util.h"
#include "framework/startup/game_entry.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/custom.h"
#include "platform/host/language_controller.h"
#include "platform/host/platform_hooks.h"
#include "platform/host/scheduled_task.h"
#include "platform/host/tambrel_app_interaction.h"
#include "platform/host/tambrel_controller.h"
#include "platform/pages/cash_requests.h"
#include "platform/pages/common_reward_ani.h"
#include "platform/pages/page_hooks.h"
#include "platform/pages/page_texts.h"

namespace fp {
namespace {

constexpr float kCloseButtonDelay = 3;

// China's players are told about withdrawing once, when the coins of this level have flown.
constexpr int kHintLevel = 2;
constexpr float kHintDelay = 1.9f, kHintStay = 5;
constexpr Vec2 kHintAway{300, -250};

void ShowWithdrawHintIfDue() {
  // Checked when the delay is over, not when the popup closes, because the player may have left
  // the game scene by then.
  if (TambrelAppEnvironment::isOversea || Scenes::Current() != GameEntry::GameScene ||
      LevelFacts::hook->PlayedLevel() != kHintLevel) {
    return;
  }
  const auto panel = GameObject::FindComponent<WithdrawHintOwner>();
  if (!panel) return;
  // While it is out, its place is not the one to return to.
  if (GameObject& hint = panel->WithdrawHint(); !hint.IsActiveSelf()) {
    // PeekIn leaves the hint hidden at its home, so the position read here is the right one to
    // return to next time.
    PeekIn(hint, kHintAway, hint.AnchoredPosition(), kHintStay);
  }
}

}  // namespace

void CommonRewardController::Awake() {
  instance = this;
  RewardBg->sprite =
      Util::GetResourcesSprite("Tecxtures/common_reward_bg_" + TambrelAppEnvironment::country);
}

void CommonRewardController::OnEnable() {
  // Lets the next opening ask for a double reward again.
  isClickObtainButton = false;
  shortTip->text.clear();
  AudioPlayManager::PlaySFX2D("common_reward_music");
  TambrelAppInteraction::GameLogEvent("custom_game_enter_common_reward_page", "");
}

void CommonRewardController::OnDestroy() {
  // The layer is a separate object, so it has to be destroyed along with the popup.
  if (layerAni) Destroy(*layerAni);
}

void CommonRewardController::SetContent(const LevelRewardStatus& ls, bool doubleReward) {
  isDouble = doubleReward;
  // The number is kept for the coin label and the double request; the popup itself shows the text
  // that came with it.
  rewardCashAmount = ls.rewardCashAmount;
  cashAmount->text = LanguageController::GetString(page_text::kAmountPrefix) + ls.rewardCashFormat;
  buttonText->text =
      LanguageController::GetString(doubleReward ? page_text::kDouble : page_text::kCollect);
  videoSign->SetActive(doubleReward);
  ShowWithdrawGap(shortTip);
}

void CommonRewardController::Show() {
  if (TambrelAppEnvironment::isFake) return;
  gameObject().SetActive(true);
  // Switched off so that ShowCredit can switch it on again, which is what starts the animation.
  layerAni->SetActive(false);
  closeBtn->SetActive(false);
  // The close button stays away for the first three seconds of an opening.
  TambrelCombo::Timer::Schedule(*this, kCloseButtonDelay, [this] { closeBtn->SetActive(true); });
  Log::Info("CommonRewardController position X - >{}", gameObject().Position().x);
  Log::Info("CommonRewardController position y - >{}", gameObject().Position().y);
  Log::Info("CommonRewardController active - >{}", gameObject().IsActive());
  TambrelController::GameToggleMrec(1, "reward_window_show");
}

void CommonRewardController::Hide() {
  TambrelController::GameToggleMrec(0, "reward_window_hide");
  gameObject().SetActive(false);
  Log::Info("{} {}", Scenes::Current(), Custom::GetLevelPlaying() - 1);
  Timer::DelayCallBack(*this, kHintDelay, [] { ShowWithdrawHintIfDue(); });
}

void CommonRewardController::OnButtonClick() {
  if (!isDouble) return GetReward();
  TambrelAppInteraction::GameLogEvent("custom_game_common_reward_double_button", "");
  WatchVideo(*this, "reward_double_advideo", [this] {
    // Only the first watched video of an opening gets through, so several taps on the button
    // cannot ask for several payments.
    if (!std::exchange(isClickObtainButton, true)) ObtainDouble();
  });
}

void CommonRewardController::GetReward() {
  ShowCredit(/*doubled=*/false, rewardCashAmount);
  Hide();
}

// The label shows the single amount until the platform has paid the second.
void CommonRewardController::ObtainDouble() {
  // Credits the single amount and closes the popup without waiting for the platform's answer.
  GetReward();
  Log::Info("Asking for the double reward");
  // Asks for the single amount, as the first half is already paid. A reward of 250 shows 250 now
  // and 500 after the grant. The amount is copied because SetContent may replace the field before
  // the answer comes. Without a failure callback, a refusal simply leaves the single credit as
  // shown.
  GrantCash(rewardCashAmount, "双倍奖励",
            Owned(*this, [this, cash = rewardCashAmount] { ShowCredit(/*doubled=*/true, cash); }));
}

void CommonRewardController::ShowCredit(bool doubled, int cash) {
  // Comes first, since enabling the layer empties the label that the next line fills. If the layer
  // is still playing, only the amount changes.
  layerAni->SetActive(true);
  layerAni->Get<CommonRewardAni>()->InitCashBalance(doubled, cash);
}

}  // namespace fp
