/*
 * Shows the savings at rest and, once PayBack reports a purchase, breaks the bank and pays them
 * out. PayBack raises payoutDue_, the animation's "boom" event starts PayOut, and PayOut lowers
 * the flag as it hands the gold over, then returns to the resting view. Closing, destroying or
 * quitting goes through Settle, which credits the gold itself if the flag is still up.
 */
#include "meta/piggy_bank/jinzu_ui_window.h"

#include "engine/animation/skeleton.h"
#include "engine/system/log.h"
#include "framework/core/record_manager.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/ui/owed_rewards.h"
#include "framework/ui/toast.h"
#include "framework/ui/ui_manager.h"
#include "level/level_texts.h"
#include "meta/window_tools.h"
#include "platform/host/language_controller.h"

namespace fp {
namespace {

constexpr int kAfterVideoText = 31;
constexpr float kPulseStepSeconds = 0.3f;
constexpr float kBoomToPayoutSeconds = 0.3f;
constexpr float kPayoutToRestSeconds = 0.5f;

// The savings leave the bank in the write that owes them to the player.
std::vector<RewardType> EmptyThePiggyBank() {
  // The guard lives until the return value has been built, so taking the savings and owing them
  // both fall within it.
  const RecordManager::OneWrite write;
  return OwedRewards::Owe({{RewardType::kGold, float(UserData::Instance().TakePiggyBank())}});
}

void Pulse(GameObject& title) {
  tween::Sequence(title)
      .Append(tween::Scale(title, 1.3f, kPulseStepSeconds).Eased(Ease::OutSine))
      .Append(tween::Scale(title, 0.8f, kPulseStepSeconds).Eased(Ease::InSine))
      .Append(tween::Scale(title, 1, kPulseStepSeconds).Eased(Ease::OutSine));
}

}  // namespace

void jinzuUIWindow::OnOpen() {
  InitUI();
  AddOnClickListener("CloseButton", [this] { UIManager::CloseUIWindow(*this); });
  AddOnClickListener("BuyButton", &jinzuUIWindow::BuyButton);
}

void jinzuUIWindow::InitUI() {
  Instance = this;
  jinzuPanel->SetActive(true);
  jinzuBacj->SetActive(false);

  const int gold = UserData::Instance().GetJinZhuGold();
  goldNum->text = fmt::format("{}/{}", gold, UserData::kMaxJinZhuGold);
  // An empty bank gets the grey face and an unusable button.
  SetUsable(PayButton, gold > 0, payFace, payFaceGrey);

  Skeleton& piggy = jinzuSkeleton->Get<Skeleton>();
  piggy.Play("jinzhu_appear");
  piggy.Queue("jinzhu_stand", /*loop=*/true);

  Paytext->text = WindowText("Piggybutton");
  Miaosu->text = WindowText("Piggyremark1");
  TitleText->text = WindowText("Piggytitle");
  Pulse(TitleText->gameObject());
}

void jinzuUIWindow::BuyButton() {
  Log::Info("Piggy bank: BuyButton");
  WatchVideoFor(*this, "get_gold_window", [] {
    if (Toast::instance)
      Toast::instance->ShowMessage(LanguageController::GetString(kAfterVideoText));
  });
}

// Settle comes first to finish an earlier purchase whose animation is still running. It has to
// precede the flag, or it would credit this purchase at once and leave the animation nothing to
// pay.
void jinzuUIWindow::PayBack() {
  Settle();
  payoutDue_ = true;
  jinzuPanel->SetActive(false);
  jinzuBacj->SetActive(true);
  // Lets LevelScene::OpenJinzu show the window again when the bank is next full.
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::JinZhuMan, 0);

  GoumaiSkeletonObj = Clone(GoumaiSkeleton, jinzuBacj);
  Skeleton& piggy = GoumaiSkeletonObj->Get<Skeleton>();
  piggy.Play("jinzhu_goumai");
  piggy.OnEvent([this](const std::string& event) {
    if (event != "boom") return;
    GoumaiSkeletonObj->FindChild("fx_jinzhu_goumai_boom")->SetActive(true);
    Log::Info("Bomm =========");
    StartRoutine(PayOut());
  });
  GoumaiSkeletonObj->FindChild("fx_jinzhu_goumai")->SetActive(true);
}

// If the window closes in the first 0.3 seconds, the flag is still up and Settle credits the gold.
// In the 0.5 seconds after the payout the flag is down, so Settle only clears the animation away.
Routine jinzuUIWindow::PayOut() {
  co_await Seconds(kBoomToPayoutSeconds);
  payoutDue_ = false;
  UIManager::Reward(EmptyThePiggyBank());
  co_await Seconds(kPayoutToRestSeconds);
  EndBreaking();
  InitUI();
}

void jinzuUIWindow::EndBreaking() {
  // The reference is emptied as the clone is destroyed, so a second call does nothing.
  if (GoumaiSkeletonObj) Destroy(std::exchange(GoumaiSkeletonObj, nullptr));
}

// The routines stop first, so a waiting PayOut cannot resume and pay again. Reading the flag also
// lowers it, so closing and then destroying the window credits the gold once.
void jinzuUIWindow::Settle() {
  StopAllRoutines();
  EndBreaking();
  if (std::exchange(payoutDue_, false)) UserData::Instance().SettlePiggyBank();
}

}  // namespace fp
