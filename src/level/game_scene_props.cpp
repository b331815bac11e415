// The boosters that are played in before the first shot, and the three prop buttons.
#include <algorithm>

#include "board/level_manager.h"
#include "board/ready_bubble_controller.h"
#include "board/tutorial.h"
#include "engine/math/random.h"
#include "framework/core/timer.h"
#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"
#include "level/game_scene.h"
#include "level/lesson.h"
#include "level/lesson_guide.h"

namespace fp {
namespace {

constexpr int kBoosterMoves = 7;
constexpr float kIconSeconds = 1, kStepSeconds = 1.1f;
constexpr char kBoosterEffect[] = "FX/Prop/fx_prop1";

// Props count from 1 on the board; among the player's stock they follow the three boosters.
int StockIndex(int prop) { return prop + 2; }

// The level that teaches a prop gives it for nothing: prop 1 is free on level 18, prop 2 on 19 and
// prop 3 on 20.
bool IsFree(int prop) { return Lesson::Of(LevelManager::Instance().iNowLevel).prop == prop; }

// A booster to be played in. One that the streak has not given costs a unit, and without one it
// stays out.
struct Booster {
  // The order matters, because DelProps spends a unit. It is reached only for a booster that is
  // wanted and not a gift.
  bool Take(int index) const { return wanted && (granted || UserData::Instance().DelProps(index)); }

  bool wanted = false;
  bool granted = false;
};

// Clears the pick as it reads it. A booster that is both picked and given by the streak counts as
// given, so no unit is spent on it.
Booster Pick(bool& picked, bool granted = false) {
  return {.wanted = std::exchange(picked, false) || granted, .granted = granted};
}

}  // namespace

// Moves the player's choices into the scene and clears them at the source, so that they do not
// carry over to another level. The streak's gifts are taken later, in InitPropSkillAni.
void GameScene::TakePicks() {
  UserData& user = UserData::Instance();
  pickedLongLine_ = std::exchange(user.PlaySkillUse1, false);
  pickedThirdBubble_ = std::exchange(user.PlaySkillUse2, false);
  pickedMoreMoves_ = std::exchange(user.PlaySkillUse3, false);
  pickedVideo_ = std::exchange(user.PlaySkillUseViedo, false);
}

// Plays the boosters in one after another, in a fixed order, and then lets the lesson begin. A
// booster that stays out takes no time, and with none at all the routine does not pause.
Routine GameScene::InitPropSkillAni() {
  UserData& user = UserData::Instance();
  for (GameObject& icon : {playProp1, playProp2, playProp3, playProp4, playPropMagicPower}) {
    icon.SetActive(false);
  }
  // The streak's gifts are this level's too: all are taken before the intro waits.
  const bool magicPower = std::exchange(user.PlaySkillUseMagicPower, false);
  const Booster longLine =
      Pick(pickedLongLine_, std::exchange(user.PlaySkillUse1ByContinuousWin, false));
  const Booster thirdBubble =
      Pick(pickedThirdBubble_, std::exchange(user.PlaySkillUse2ByContinuousWin, false));
  const Booster moreMoves = Pick(pickedMoreMoves_);
  const bool video = std::exchange(pickedVideo_, false);

  if (magicPower) {
    InitFlyPlayPropMagicPower();
    co_await Seconds(kStepSeconds);
  }
  // Stock is spent here, at the booster's own turn, and not when the flags were read.
  if (longLine.Take(0)) {
    InitFlyPlayProp1();
    co_await Seconds(kStepSeconds);
  }
  if (thirdBubble.Take(1)) {
    InitFlyPlayProp2();
    // Longer than the other steps because the flight to the third slot ends after 0.8 + 0.6 = 1.4
    // seconds.
    co_await Seconds(1.5f);
  }
  // The effect takes 1.17 + 1 = 2.17 seconds to reach the counter, so the next step starts while
  // it is still on its way.
  if (moreMoves.Take(2)) {
    InitFlyPlayProp3();
    co_await Seconds(kStepSeconds);
  }
  if (video) {
    InitFlyPlayProp4();
    co_await Seconds(kStepSeconds);
  }
  // Comes last, so that the lesson does not open while boosters are being presented.
  if (LessonGuide::current) LessonGuide::current->InitGuid();
}

void GameScene::InitFlyPlayPropMagicPower() {
  PresentBooster(playPropMagicPower, kBoosterEffect, 1.5f);
  // Fires after the same time as the switching off of the icon.
  Timer::DelayCallBack(*this, kIconSeconds, [this] { AddFullFZ(); });
}

void GameScene::InitFlyPlayProp1() {
  PresentBooster(playProp1, kBoosterEffect, 1.5f);
  GameManager::Instance->useLongLine = true;
}

void GameScene::InitFlyPlayProp2(int) {
  const Vec2 slot = ReadyBubbleController::Instance->Ready3Parent->Position();
  // What flies is the effect, not the icon. Its lifetime of 2 seconds has to outlast the 1.4
  // seconds of delay and flight, since the third bubble is made on arrival.
  tween::Move(PresentBooster(playProp2, "FX/Prop/fx_prop2", 2), slot, 0.6f)
      .Delay(0.8f)
      .OnComplete([] { ReadyBubbleController::Instance->InitReadyBubble3(""); });
}

void GameScene::InitFlyPlayProp3(int) {
  // The moves are added when the effect reaches the counter. The lifetime of 3 seconds leaves room
  // for the 2.17 that this takes.
  tween::Move(PresentBooster(playProp3, kBoosterEffect, 3), moveText->gameObject().Position(), 1)
      .Delay(1.17f)
      .OnComplete([this] { OperationMove(kBoosterMoves, /*isAdd=*/true, kShowGain); });
}

void GameScene::InitFlyPlayProp4(int) {
  PresentBooster(playProp4, kBoosterEffect, 3);
  Timer::DelayCallBack(*this, kIconSeconds, [this] {
    OperationMove(kBoosterMoves, /*isAdd=*/true, kShowGain);
    AddFullFZ();
  });
}

// Shows the icon for a second and starts an effect that removes itself after the given lifetime.
// The effect is returned so that the caller can send it somewhere.
GameObject& GameScene::PresentBooster(GameObject& icon, const char* effectPath, float lifetime) {
  icon.SetActive(true);
  tween::Fade(*icon.Get<Image>(), 0, 0.5f).Delay(kIconSeconds).Eased(Ease::OutSine);
  PlayPropAnim(icon);
  Timer::DelayCallBack(icon, kIconSeconds, [&icon] { icon.SetActive(false); });

  // Placed where playProp1 stands, whichever icon is being shown, so the effects share one
  // starting point.
  GameObject& effect = Instantiate(effectPath, playProp1->Parent());
  effect.SetScale(kPixelsPerUnit).SetLocalPosition(playProp1->LocalPosition());
  effect.SetSiblingIndex(0);  // behind the icons
  Destroy(effect, lifetime);
  return effect;
}

// The steps add up to 0.98 seconds, just inside the one second after which PresentBooster switches
// the icon off. Keep the two in step.
void GameScene::PlayPropAnim(GameObject& trs) {
  trs.SetScale(0);
  tween::Sequence(trs)
      .Append(tween::Scale(trs, 1.5f, 0.12f).Eased(Ease::OutSine))
      .Append(tween::Scale(trs, 1, 0.12f).Eased(Ease::InSine))
      .AppendInterval(0.5f)
      .Append(tween::Scale(trs, 0.8f, 0.12f).Eased(Ease::OutSine))
      .Append(tween::Scale(trs, 2, 0.12f).Eased(Ease::InSine));
}

// Fills one bucket, drawn at random from those in use and not yet full. If there is none, nothing
// happens.
void GameScene::AddFullFZ() {
  std::vector<Ref<FZDownBorder>> wanting;
  for (FZDownBorder& bucket : Buckets()) {
    if (bucket.isUse && !bucket.IsFull()) wanting.push_back(bucket);
  }
  if (!wanting.empty()) Random::Pick(wanting)->FullFZ();
}

void GameScene::InitDaoju() {
  ShowPropButton(prop::kBomb, BombImage, BombText);
  ShowPropButton(prop::kArrow, ArrowImage, ArrowText);
  ShowPropButton(prop::kColourBall, CaiQiuImage, CaiQiuText);
}

// With units in stock, or a free prop, the button shows a count. Otherwise the count is hidden and
// the badge changes to SkillAdd.
void GameScene::ShowPropButton(int prop, Image& badge, Text& count) {
  const UserData& user = UserData::Instance();
  const int units = user.GetProps(StockIndex(prop));
  const bool atHand = units > 0 || IsFree(prop);
  badge.sprite = atHand ? SkillNOAdd : SkillAdd;
  count.text = IsFree(prop) ? "∞" : std::to_string(units);
  count.gameObject().SetActive(atHand);
  // Comes after the rest because a lock overrides it: the badge is hidden even if units are in
  // stock.
  if (!user.IsPropOpen(StockIndex(prop))) {
    badge.gameObject().SetActive(false);
    badge.gameObject().Parent()->Get<Image>()->sprite = SkillLockImage;
  }
}

void GameScene::UseProps1() { UseProps(prop::kBomb); }
void GameScene::UseProps2() { UseProps(prop::kArrow); }
void GameScene::UseProps3() { UseProps(prop::kColourBall); }

void GameScene::UseProps(int prop) {
  ReadyBubbleController& queue = ReadyBubbleController::Instance;
  if (!Tutorial::Allows(Tutorial::PropPermission(prop))) return;
  // A prop in place of one of the three ice shots would leave their count running for good.
  if (!queue.ReadyBubble1 || GameManager::Instance->iSkill4Count != 0) return;

  // The lesson is told before the stock is looked at, so it hears of the press even if no prop is
  // loaded.
  if (LessonGuide::current) LessonGuide::current->UseProp();
  // CanUseProp stands last because it spends the unit. If CheckUseProp finds a skill or prop
  // already on the loaded shot, nothing is paid. A free prop skips both tests.
  if (IsFree(prop) || (CheckUseProp() && CanUseProp(StockIndex(prop)))) queue.ChangeToProp(prop);
}

bool GameScene::CheckUseProp() const {
  const Ref<BubbleObj> shot = ReadyBubbleController::Instance->ReadyBubble1;
  return shot && !shot->GetUseSkill() && !shot->GetUseProp();
}

// Does more than its name says: on success one unit is gone, and on an empty stock the window for
// buying more opens. A prop that is still locked changes nothing.
bool GameScene::CanUseProp(int index) {
  UserData& user = UserData::Instance();
  if (!user.IsPropOpen(index)) return false;
  if (user.GetProps(index) <= 0) {
    UserData::Instance().buySkillType = index;  // which the pack window offers
    UIManager::OpenUIWindow("BuySkillWindow");
    return false;
  }
  user.AddProps(index, -1);
  return true;
}

}  // namespace fp
