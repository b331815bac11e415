/*
 * Turns falling bubbles into score and charge, and a full charge into a skill for the waiting
 * shot. InitFZ must come first, as it reads from the tag which bucket this is and whether the
 * level uses it. Each catch then adds to fzScore until UseSkill spends it. The meter follows
 * either at once, on a catch, or through a routine that counts it up or down.
 */
#include "board/fz_down_border.h"

#include <algorithm>

#include "board/eff_manager.h"
#include "board/layers.h"
#include "board/level_manager.h"
#include "board/ready_bubble_controller.h"
#include "board/tutorial.h"
#include "engine/system/time.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"

namespace fp {
namespace {

const std::string kChargeEffects = "FX/FZ/fx_mofazheng_juneng/fx_mofazheng_";
constexpr const char* kColourNames[] = {"huang", "hong", "lv", "lan"};
constexpr float kEffectSeconds = 1, kSplashInterval = 0.2f;

// On these a single bubble fills a bucket, so that a lesson can count on it.
constexpr int kGenerousLevels[] = {5, 7, 8, 10, 12, 13, 14, 15, 17, 18, 19, 20, 24, 25};

// A combo of 7 gives 2 * 800 = 1600 on level 5, but 2 * 100 = 200 on level 6.
int CatchPoints() {
  const int combo = GameManager::Instance->iCombo;
  const int multiplier = combo < 5 ? 1 : combo < 10 ? 2 : 3;
  const bool generous = std::ranges::count(kGenerousLevels, LevelManager::Instance().iNowLevel);
  return multiplier * (generous ? 800 : 100);
}

}  // namespace

void FZDownBorder::InitFZ() {
  isMaxScore = false;
  for (int n = 1; n <= skill::kCount; ++n) {
    if (gameObject().tag == "FZ" + std::to_string(n)) index = n;
  }
  isUse = LevelManager::Instance().GetGangSkill(index);
  skill->SetActive(isUse);
}

void FZDownBorder::OnTriggerEnter(Collider& other) {
  if (other.Layer() != layer::kFallBubble) return;
  BubbleObj& bubble = other.gameObject().Parent()->Get<BubbleObj>();
  if (bubble.state != BubbleState::Fall) return;
  bubble.FallDestroyObject();
  // During an exit the bubble is still cleared away, but it no longer scores.
  if (!GameManager::Instance->isExitGame) Catch();
}

void FZDownBorder::Catch() {
  Splash();
  const int points = CatchPoints();
  GameManager::Instance->listener->AddScore(points, {}, score_type::kBonus, gameObject());
  // The player gets the full points, while the charge stops at fzMaxScore.
  fzScore = std::min(fzScore + points, fzMaxScore);
  if (isUse) {
    // A meter routine still running from FullFZ or UseSkill would overwrite the new fill at its
    // next step.
    StopAllRoutines();
    ShowFill(fzScore / fzMaxScore);
  }

  if (IsFull() && Tutorial::current) Tutorial::current->SkillFull(index);
  const bool ready = IsFull() && isUse;
  AudioPlayManager::PlaySFX2D(ready ? "b_enter_buchet_1" : "b_enter_buchet");
  ShowFull(ready);
  // Further catches in a full bucket do not repeat the flash; UseSkill clears the mark.
  if (ready && !std::exchange(isMaxScore, true)) {
    EffManager::PlayPooled(kChargeEffects + "light_" + kColourNames[index - 1], skill, {},
                           kEffectSeconds);
  }
}

void FZDownBorder::Splash() {
  // Bubbles that arrive within the interval share one splash. Catch calls this before it adds the
  // points, so the bubble that fills the bucket still shows the charging effect.
  if (Time::Now() - time < kSplashInterval) return;
  time = Time::Now();
  const bool charging = isUse && !IsFull();
  EffManager::PlayPooled(charging ? kChargeEffects + kColourNames[index - 1] : "FX/FZ/rudai_fazhen",
                         FXParent, {}, kEffectSeconds);
}

void FZDownBorder::UseSkill() {
  int& threeShots = GameManager::Instance->iSkill4Count;
  const Ref<BubbleObj> shot = ReadyBubbleController::Instance->ReadyBubble1;
  if (threeShots > 1 || !shot || shot->GetUseProp()) return;
  if (!Tutorial::Allows(Tutorial::SkillPermission(index))) return;
  // Tested after the checks above, so the offer to buy does not open when the shot could not take
  // a skill anyway.
  if (!IsFull()) {
    UserData::Instance().BuyMagicType = index;
    UIManager::OpenUIWindow("BuyGuangUIWindow");
    return;
  }
  // A shot that already has this skill leaves the charge unspent.
  if (shot->GetSkill(index)) return;

  if (Tutorial::current) Tutorial::current->UseSkill(index);
  shot->SetSkill(index, true);
  shot->ChangeToSkill(index);
  AudioPlayManager::PlaySFX2D("skill_use");
  // This counter is what makes bubbles skip their reactions to landings and turn ends while it is
  // not zero.
  if (index == skill::kIce) ++threeShots;

  fzScore = 0;
  isMaxScore = false;
  ShowFull(false);
  RunMeter(1, 0);
}

void FZDownBorder::FullFZ() {
  if (!isUse) return;
  fzScore = fzMaxScore;
  ShowFull(true);
  RunMeter(skillImg->fillAmount, 1);
}

void FZDownBorder::ShowFull(bool full) {
  jinengLight->SetActive(full);
  parLizi->SetActive(full);
}

void FZDownBorder::ShowFill(float fill) { skillImg->fillAmount = skillImg2->fillAmount = fill; }

void FZDownBorder::RunMeter(float from, float to) {
  StopAllRoutines();
  StartRoutine(StepMeter(static_cast<int>(from * 100), static_cast<int>(to * 100)));
}

// In hundredths.
Routine FZDownBorder::StepMeter(int from, int to) {
  while (from != to) {
    ShowFill(from / 100.f);
    co_await Seconds(0.01f);
    // The clamp shortens the last step, so the count meets `to` exactly and the loop ends: from 97
    // to 100 it goes 99, 100.
    from += std::clamp(to - from, -2, 2);
  }
  ShowFill(to / 100.f);
}

}  // namespace fp
