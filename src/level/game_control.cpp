// From the touch to the landing.
#include "level/game_control.h"

#include "board/ready_bubble_controller.h"
#include "board/remove_control.h"
#include "board/turn.h"
#include "board/tutorial.h"
#include "engine/physics/physics.h"
#include "engine/system/input.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "framework/core/audio/audio_play_manager.h"
#include "level/game_scene.h"
#include "level/lesson_guide.h"
#include "platform/host/player_prefs_manager.h"
#include "platform/pages/float_red_envelope.h"

namespace fp {
namespace {

constexpr float kShotSpeed = 22;  // world units a second
constexpr int kStepsAfterArrow = 5;
constexpr Vec2 kOutOfView{-100, 0};

}  // namespace

void GameControl::Awake() {
  Instance = *this;
  HideLine();
}

void GameControl::OnUpdate() {
  if (FloatRedEnvelope::Instance && FloatRedEnvelope::Instance->IsHitFloatRedEnvelope) return;
  const PointerState pointer = Input::Pointer();
  if (!Tutorial::Allows(&Tutorial::shootBubble)) {
    // A lesson can begin while the finger is down.
    CancelFireBubble(kGivenUp);
    if (pointer.released && LessonGuide::current) LessonGuide::current->TouchEnd();
    return;
  }
  if (isShooting || !ReadyBubbleController::Instance->ReadyBubble1) return;
  if (pointer.held) Aim(pointer.position);
  // Fires along the path that the latest Aim left; Release takes no position of its own.
  if (pointer.released) Release();
}

void GameControl::Aim(Vec2 screenPoint) {
  if (!AimAt(screenPoint)) {
    HideLine();
    return CancelFireBubble(kDraggedTooLow);
  }
  // Line reads the second point of the path, so it must not be given one that is incomplete.
  if (IsComplete()) Line(movePos);
  PlayReadyAnim();
}

void GameControl::Release() {
  PlayerPrefsManager::AddOne(TAMBRELPLAYERPRFEFTYPE::TOTALSHOOTBUBBLECOUNT);
  timeIndex = 0;
  HideLine();
  ShootBubble() ? FireBubbleAnim() : CancelFireBubble(kGivenUp);
}

bool GameControl::ShootBubble() {
  // The bubble was remembered while aiming and may have stopped being idle since. The path is left
  // as it is here, and Release clears it through CancelFireBubble.
  if (ShootType == kAtBubble && !hitBubble.GetIdle()) return false;
  // The arrow has no landing cell, and endPoint may be left from another aim, so only other shots
  // are checked for room.
  const bool launches = IsComplete() && !isShooting && (ShootType == kArrow || HasRoomToLand());
  if (launches) Launch();
  // Launch has copied the path by now. Clearing it keeps a second release from firing the same
  // path again.
  movePos.clear();
  return launches;
}

bool GameControl::HasRoomToLand() const {
  const Ref<BubbleObj> tenant = GameManager::Instance->BubbleAt(endPoint);
  if (!tenant || tenant->iAttributes == attribute::kAir) return true;
  Log::Info("  There is a ball in this position {}      {}     {}", endPoint.X, endPoint.Y,
            Time::Now());
  return false;
}

void GameControl::Launch() {
  SetShooting(true);
  // Slot 1 is empty from here on, which also makes OnUpdate ignore touches until it is filled
  // again.
  mMoveBubble = std::exchange(ReadyBubbleController::Instance->ReadyBubble1, nullptr);
  if (ShootType == kArrow) {
    ++GameManager::Instance->iCombo;
    AudioPlayManager::PlaySFX2D("skill_super_3");
    mMoveBubble->AddMofajian(endNormalized.x, endNormalized.y);
  }
  AudioPlayManager::PlaySFX2D("b_shoot");

  ahead_.assign(movePos.begin(), movePos.end());
  flown_ = 0;
  // The bubble may not sit exactly on the first point, so the way to it is added. With 1 unit to
  // that point and a path of 10, the flight takes 11 / 22 = 0.5 seconds.
  const float length = Distance(mMoveBubble->gameObject().Position(), movePos.front()) +
                       Path(movePos, PathType::Linear).Length();
  // The tween reports the whole distance so far, and the exchange turns it into a step: 4 and then
  // 7 give a step of 3.
  const auto flyTo = [this](float flown) { FlyOn(flown - std::exchange(flown_, flown)); };
  tween::Value(*this, 0, length, length / kShotSpeed, flyTo)
      .Eased(Ease::Linear)
      .OwnedBy(*GameManager::Instance)
      .OnComplete([this] { ShootEnd(); });
  if (LessonGuide::current) LessonGuide::current->ShootBubble();
}

// Corner by corner, so that the shot pops the same bubbles however long the frames are.
void GameControl::FlyOn(float distance) {
  GameObject& shot = mMoveBubble->gameObject();
  // With a step of 3 and the next point 1 away, the shot moves 1, drops that point and has 2 left.
  // If the next leg is 5 long, it moves 2 along it, the rest turns negative and the point stays
  // ahead.
  while (distance > 0 && !ahead_.empty()) {
    const Vec2 leg = ahead_.front() - shot.Position();
    shot.SetPosition(shot.Position() + Normalized(leg) * std::min(distance, Length(leg)));
    Physics::DetectTriggers();
    if ((distance -= Length(leg)) >= 0) ahead_.pop_front();
  }
}

void GameControl::ShootEnd() {
  for (GameObject& marker : {HitPoint, HitPoint2, TipPoint}) marker.SetPosition(kOutOfView);
  if (ShootType == kArrow) {
    mMoveBubble->RemoveBubble(RemoveType::None);
    GameScene::Instance->ShootBubble(false, false, false, false, false, /*prop2=*/true, false);
    RemoveControl::Instance().CheckFall(kStepsAfterArrow);
  } else {
    Land();
  }
  // Only after the board has dealt with the shot is the flight declared over, to this class and to
  // the turn alike.
  mMoveBubble = nullptr;
  SetShooting(false);
}

void GameControl::SetShooting(bool flying) {
  isShooting = flying;
  Turn::Instance().SetShotFlying(flying);
}

void GameControl::Land() {
  // A copy, because the flying bubble is destroyed on the next line while its key and flags are
  // still needed to the end of this method.
  const BubbleFields shot = *mMoveBubble;
  mMoveBubble->DestroyReadyObject();
  bubbleObj = GameManager::Instance->BubbleInstantiate(
      {.key = shot.key, .row = endPoint.X, .col = endPoint.Y}, /*shootEndCreate=*/true);
  bubbleObj->SetSkills({shot.isSkill1, shot.isSkill2, shot.isSkill3, shot.isSkill4});
  bubbleObj->SetProp(prop::kBomb, shot.isProp1);
  bubbleObj->SetProp(prop::kArrow, shot.isProp2);
  bubbleObj->SetProp(prop::kColourBall, shot.isProp3);
  bubbleObj->hitBubble = hitBubble;

  // The removal check comes before the ripple, so HitAnim works on what the board holds
  // afterwards. The landed bubble itself may be gone by then.
  RemoveControl::Instance().CheckRemove(bubbleObj);
  HitAnim(endPoint);
  GameScene::Instance->ShootBubble(shot.isSkill1, shot.isSkill2, shot.isSkill3, shot.isSkill4,
                                   shot.isProp1, shot.isProp2, shot.isProp3);
}

}  // namespace fp
