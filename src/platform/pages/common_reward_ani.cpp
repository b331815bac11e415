/*
 * Plays the collect animation each time the object is enabled: it chooses a place for the label,
 * aims the coins at it, releases them one by one and slides the label in and out. SetHomes must
 * come first, as it supplies the places and the coins. InitCashBalance must follow the enabling,
 * which empties the label.
 */
#include "platform/pages/common_reward_ani.h"

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/render/stage.h"
#include "engine/system/device.h"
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
  // Ends an earlier slide first, or its last callback could hide the object in the middle of the
  // new one.
  tween::KillAll(object);
  object.SetAnchoredPosition(away).SetActive(true);
  tween::Sequence(object)
      .Append(tween::AnchorMove(object, home, kSlideSeconds))
      .AppendInterval(stay)
      .Append(tween::AnchorMove(object, away, kSlideSeconds))
      .AppendCallback([&object, home] { object.SetAnchoredPosition(home).SetActive(false); });
}

// Needs at least one home, since the first serves as the starting place, the fallback and the
// origin of coinGoal.
void CommonRewardAni::SetHomes(std::vector<Vec2> homes, Vec2 coinGoal, CoinMaker makeCoins) {
  homes_ = std::move(homes);
  coinGoal_ = coinGoal;
  makeCoins_ = std::move(makeCoins);
  aimedAt_ = homes_.front();
  Balance->SetAnchoredPosition(aimedAt_);
  cashAnis = makeCoins_(gameObject(), coinGoal_);
}

// Tests each home in order by moving the label's present screen rectangle there, and falls back to
// the first if all of them hide text.
Vec2 CommonRewardAni::ClearHome() const {
  Rect label = Stage::ScreenRect(Balance);
  for (const Ref<GameObject>& part : Balance->Children()) {
    label = label.Union(Stage::ScreenRect(*part));
  }
  const Vec2 from = Balance->AnchoredPosition();
  const std::vector<Stage::Item> shown = Stage::Visible();
  for (const Vec2& home : homes_) {
    // Homes are in canvas units and bounds in screen units: a move of 50 at a scale of 2 shifts
    // the rectangle by 100.
    const Vec2 shift = (home - from) * Screen::CanvasScale();
    const Rect there{label.min + shift, label.max + shift};
    const bool hidesText = std::ranges::any_of(shown, [&](const Stage::Item& item) {
      const auto* text = dynamic_cast<const Text*>(item.visual);
      // Empty or fully transparent text cannot be hidden, and text of this layer or of the popup
      // does not count.
      return text && !text->text.empty() && text->color.a > 0 && item.placement.opacity > 0 &&
             item.bounds.Overlaps(there) && !text->gameObject().IsUnder(gameObject()) &&
             !(popup && text->gameObject().IsUnder(*popup));
    });
    if (!hidesText) return home;
  }
  return homes_.front();
}

void CommonRewardAni::AimCoins(Vec2 home) {
  if (home == aimedAt_) return;
  aimedAt_ = home;
  for (const Ref<Skeleton>& coin : cashAnis) Destroy(coin->gameObject());
  // The goal moves as far as the label does: with a first home of (0, 300), a new one of (0, 100)
  // and a goal of (50, 400), the coins fly to (50, 200).
  cashAnis = makeCoins_(gameObject(), coinGoal_ + home - homes_.front());
}

void CommonRewardAni::OnEnable() {
  const Vec2 home = ClearHome();
  AimCoins(home);
  CashBalance->text.clear();
  for (Skeleton& coin : cashAnis) coin.gameObject().SetActive(false);
  StartRoutine(ReleaseCoins());
  PeekIn(Balance, kLabelAway, home, kLabelStay);
  AudioPlayManager::PlaySFX2D("ui_collect");
  TambrelCombo::Timer::Schedule(*this, kLength, [this] { gameObject().SetActive(false); });
}

void CommonRewardAni::InitCashBalance(bool isDouble, int rewardCashAmount) {
  CashBalance->text =
      "+" + TambrelAppCurrency::DisplayAmount(int64_t{rewardCashAmount} * (isDouble ? 2 : 1));
}

Routine CommonRewardAni::ReleaseCoins() {
  // Runs from the last coin to the first; testing before the decrement keeps the unsigned index
  // from wrapping, and an empty list ends at once.
  for (size_t i = cashAnis.size(); i-- > 0;) {
    cashAnis[i]->gameObject().SetActive(true);
    cashAnis[i]->Play(kCoinClip);
    co_await Seconds(kCoinInterval);
  }
}

}  // namespace fp
