#include "drive/bot.h"

#include "board/ready_bubble_controller.h"
#include "board/turn.h"
#include "board/tutorial.h"
#include "drive/sight.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"
#include "engine/system/time.h"
#include "framework/ui/ui_manager.h"
#include "level/game_scene.h"

namespace fp::drive {
namespace {

// In seconds. The intro of the deepest board is over well within its patience.
constexpr float kPatience = 90, kGlance = 0.4f;

constexpr float kAimStep = 1;  // degrees; nobody hits a narrower gap on purpose
constexpr float kBounceCost = 0.3f;
constexpr float kNarrowestBankShot = 3;  // degrees
constexpr float kBlindShotCost = 100;
constexpr float kWhim = 0.2f;
// How much better a shot must become for a swap, and for a bucket's charge while moves are plenty.
constexpr float kSwapGain = 0.5f, kSkillGain = 3;
constexpr int kLastMoves = 4;

GameScene& Scene() { return GameScene::Instance; }
ReadyBubbleController& Queue() { return ReadyBubbleController::Instance; }

bool MayUse(const FZDownBorder& bucket) {
  return bucket.isUse && bucket.IsFull() && !Queue().ReadyBubble1->GetSkill(bucket.index) &&
         Tutorial::Allows(Tutorial::SkillPermission(bucket.index));
}

// The aiming line ends just past the first wall. The levels are tuned to the bot, so it must not
// count on shots that a person cannot see.
bool IsBlind(const Landing& landing) {
  return landing.bounces > 1 || (landing.bounces == 1 && landing.width < kNarrowestBankShot);
}

// What is still falling may fill a bucket or begin a lesson.
bool IsTimeToAct() {
  return Turn::Instance().AwaitsShot() && !Turn::Instance().IsAnythingFalling();
}

}  // namespace

Bot::Result Bot::Play() {
  double lastShot = Time::Now();
  while (Time::Now() - lastShot < kPatience) {
    controls_.RunUntil([] { return Outcome() || IsTimeToAct(); }, kGlance);
    if (const std::optional<Result> result = Outcome()) return *result;

    const int shotsBefore = shots_;
    if (!IsTimeToAct()) {
      DismissPopup();
    } else if (IsReadyToShoot()) {
      TakeTurn();
    } else {
      FollowLesson();
    }
    if (shots_ > shotsBefore) lastShot = Time::Now();
    controls_.Step();
  }
  return Result::Stuck;
}

std::optional<Bot::Result> Bot::Outcome() {
  if (!GameScene::Instance || Turn::Instance().IsLeaving() || Engine::QuitRequested()) {
    return Result::Stuck;
  }
  if (Scene().WinPanel->IsActive()) return Result::Won;
  if (Turn::Instance().Now() == Turn::Phase::kLost) return Result::OutOfMoves;
  return std::nullopt;
}

void Bot::DismissPopup() {
  if (!UIManager::GetUI("GuidUIWindow")) return;
  const std::optional<Seen> next = FindOnScreen("NextButton");
  if (next && next->IsUsableButton().value_or(false)) controls_.Tap(next->TapPoint());
}

// Shooting is closed: whatever is open instead is what the lesson asks for.
void Bot::FollowLesson() {
  for (const FZDownBorder& bucket : Scene().Buckets()) {
    if (MayUse(bucket)) return Tap(bucket.skill);
  }
  if (Tutorial::Allows(&Tutorial::changeBubble)) return Swap();
  for (const auto& [permission, badge] : {std::pair(&Tutorial::useProp1, Scene().BombImage),
                                          {&Tutorial::useProp2, Scene().ArrowImage},
                                          {&Tutorial::useProp3, Scene().CaiQiuImage}}) {
    if (Tutorial::Allows(permission)) return Tap(badge->gameObject().Parent());
  }
  // Nothing is open, so it waits for time or for a tap. One beside the launcher fires nothing.
  controls_.Tap(Camera::Main()->WorldToScreen(Queue().Ready1Parent->Position() + Vec2{1.5f, 0}));
  controls_.RunUntil(IsReadyToShoot, kGlance);
}

void Bot::TakeTurn() {
  const BubbleObj& first = Queue().ReadyBubble1;
  if (first.GetProp(prop::kArrow)) return Shoot(90);

  const Judge judge(GameManager::Instance);
  const std::vector<Landing> landings = FindLandings(kAimStep);
  const Choice choice = Best(judge, {first.bubbleType, first.Skills()}, landings);
  if (BubbleObj::IsSkill(first)) return Shoot(choice.landing.degrees);

  const std::vector<Ref<BubbleObj>> queue = Queue().Bubbles();
  float bestColour = choice.worth;
  if (Tutorial::Allows(&Tutorial::changeBubble)) {
    for (int slot = 1; slot < std::ssize(queue) - swapsThisTurn_; ++slot) {
      bestColour = std::max(bestColour, Best(judge, {queue[slot]->bubbleType}, landings).worth);
    }
  }
  for (const FZDownBorder& bucket : Scene().Buckets()) {
    if (!MayUse(bucket)) continue;
    Judge::Shot charged;
    charged.skills[bucket.index - 1] = true;
    // The ice comes as three shots for one move.
    const int shots = bucket.index == skill::kIce ? 3 : 1;
    const float gain = Best(judge, charged, landings).worth * shots - bestColour;
    if (gain > (Scene().MoveNum > kLastMoves ? kSkillGain : 0)) return Tap(bucket.skill);
  }
  bestColour > choice.worth + kSwapGain ? Swap() : Shoot(choice.landing.degrees);
}

Bot::Choice Bot::Best(const Judge& judge, const Judge::Shot& shot,
                      const std::vector<Landing>& landings) {
  Choice best;
  for (const Landing& landing : landings) {
    const float cost = IsBlind(landing) ? kBlindShotCost : landing.bounces * kBounceCost;
    const float worth = judge.Worth(shot, landing.cell) - cost + whims_.Between(0, kWhim);
    if (worth > best.worth) best = {landing, worth};
  }
  return best;
}

void Bot::Tap(const GameObject& object) { controls_.Tap(Stage::ScreenPosition(object)); }

void Bot::Swap() {
  ++swapsThisTurn_;
  Tap(Queue().gameObject());
}

void Bot::Shoot(float degrees) {
  if (!ShootAt(controls_, degrees)) return;
  ++shots_;
  swapsThisTurn_ = 0;
}

}  // namespace fp::drive
