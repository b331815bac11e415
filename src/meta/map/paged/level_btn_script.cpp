/*
 * Draws one level button of the paged map and plays its effects. SetBtnState stores the number of
 * earned stars, and HideStar replays that many through RevealStars, so the state has to be set
 * before the replay. Effects are clones that remove themselves after a delay, so callers need not
 * keep them.
 */
#include "meta/map/paged/level_btn_script.h"

#include <stdexcept>

#include "engine/animation/tween.h"
#include "engine/physics/physics.h"

namespace fp {
namespace {

constexpr Vec2 kStarPlaces[] = {{-50, 66}, {0, 79.3f}, {50, 66}};
constexpr int kEarnedStarOrder = 10;

GameObject& PlayEffect(const Template& effect, GameObject& parent) {
  GameObject& instance = effect.Instantiate(parent);
  Destroy(instance, 3);
  return instance;
}

}  // namespace

void LevelBtnScript::SetLevelBtnNumber(int n) {
  iNowBtnSelectLevelIndex = n;
  number->text = std::to_string(n);
  if (n >= 100) number->style.size = 26;
}

// The count is limited to 0 through 3. With 2, all three places are shown and the first two get
// the earned sprite; with 0, none is shown.
void LevelBtnScript::SetBtnState(int stars) {
  stars_ = std::clamp<int>(stars, 0, starBackgrounds.size());
  for (const Ref<Image>& star : starBackgrounds) star->gameObject().SetActive(stars_ > 0);
  for (int i = 0; i < stars_; ++i) {
    starBackgrounds[i]->sprite = StarSprite;
    starBackgrounds[i]->sortingOrder = kEarnedStarOrder;
  }
}

// All three places go dark, but only the earned ones return, so unearned places stay hidden after
// the replay.
void LevelBtnScript::HideStar() {
  for (const Ref<Image>& star : starBackgrounds) star->gameObject().SetActive(false);
  StartRoutine(RevealStars());
}

// The stars start 0.1, 0.3 and 0.5 seconds after the call. Each takes 0.35 + 0.15 = 0.5 seconds,
// so neighbours overlap.
Routine LevelBtnScript::RevealStars() {
  for (int i = 0; i < stars_; ++i) {
    co_await Seconds(i == 0 ? 0.1f : 0.2f);
    const Ref<GameObject> star = starBackgrounds[i]->gameObject();
    // The scale is zeroed before the star is activated, so it never appears at its old size.
    star->SetScale(0).SetActive(true);
    // The star grows while it moves to its place, then settles at 0.8. The closing callback holds
    // its own copies of the star and the effect, because it runs after this pass of the loop has
    // ended.
    tween::Sequence(*star)
        .Append(tween::Scale(*star, {1, 1.2f}, 0.35f))
        .Join(tween::LocalMove(*star, kStarPlaces[i], 0.35f))
        .Append(tween::Scale(*star, 0.8f, 0.15f))
        .OnComplete([star, effect = starEffect] { PlayEffect(effect, *star); });
  }
}

void LevelBtnScript::Unlocked(bool pin) {
  PlayEffect(unlockEffect, gameObject());
  if (pin) PlayEffect(pinEffect, gameObject()).SetScale(kPixelsPerUnit);
}

// A button without its number cannot be pressed either.
void LevelBtnScript::SetNumberShown(bool shown) {
  number->gameObject().SetActive(shown);
  button->SetEnabled(shown);
}

void LevelBtnScript::SetPassLevel() {
  button->Get<Image>()->sprite = PassLevelBtn;
  button->SetEnabled(true);
}

Routine LevelBtnScript::IETipRemark() {
  co_await Seconds(0.2f);
  TipObj->SetActive(true);
}

// Returns null when no collider covers the point.
Ref<GameObject> LevelBtnScript::TouchChecker(Vec2 point) {
  const auto collider = Physics::OverlapPoint(point);
  return collider ? Ref<GameObject>(collider->gameObject()) : nullptr;
}

void LevelBtnScript::OpenPlayUI() { throw std::logic_error("xxxxxxxxxxxxxxxxx No use"); }

Routine LevelBtnScriptMin::WaitPass(float t) {
  co_await Seconds(t);
  SetPassLevel();
}

}  // namespace fp
