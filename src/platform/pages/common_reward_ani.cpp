#include "platform/pages/common_reward_ani.h"

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_play_manager.h"
#include "platform/client/tambrel_app_currency.h"
#include "platform/host/scheduled_task.h"

namespace fp {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kCoinInterval = 0.15f, kLabelStay = 1.6f, kLength = 2;
constexpr Vec2 kLabelAway{80, 747};

}  // namespace

void PeekIn(GameObject& object, Vec2 away, Vec2 home, float stay) {
  tween::KillAll(object);
  object.SetAnchoredPosition(away).SetActive(true);
  tween::Sequence(object)
      .Append(tween::AnchorMove(object, home, kSlideSeconds))
      .AppendInterval(stay)
      .Append(tween::AnchorMove(object, away, kSlideSeconds))
      .AppendCallback([&object, home] { object.SetAnchoredPosition(home).SetActive(false); });
}

void CommonRewardAni::OnEnable() {
  CashBalance->text.clear();
  for (Skeleton& coin : cashAnis) coin.gameObject().SetActive(false);
  StartRoutine(ReleaseCoins());
  PeekIn(Balance, kLabelAway, home_, kLabelStay);
  AudioPlayManager::PlaySFX2D("ui_collect");
  TambrelCombo::Timer::Schedule(*this, kLength, [this] { gameObject().SetActive(false); });
}

void CommonRewardAni::InitCashBalance(bool isDouble, int rewardCashAmount) {
  CashBalance->text =
      "+" + TambrelAppCurrency::DisplayAmount(int64_t{rewardCashAmount} * (isDouble ? 2 : 1));
}

Routine CommonRewardAni::ReleaseCoins() {
  for (size_t i = cashAnis.size(); i-- > 0;) {
    cashAnis[i]->gameObject().SetActive(true);
    cashAnis[i]->Play(kCoinClip);
    co_await Seconds(kCoinInterval);
  }
}

}  // namespace fp
