// How a bubble ends: it pops, or it falls. Either way it sheds its cover.
#include "board/box_obj.h"
#include "board/bubble_obj.h"
#include "board/game_manager.h"
#include "board/layers.h"
#include "board/points.h"
#include "board/remove_control.h"
#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/scene/alarm.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/game_object_manager.h"

namespace fp {
namespace {

constexpr float kFallMass = 0.9f, kBonusShotMass = 0.5f, kDrag = 0.3f;
constexpr float kBonusShotRise = 14;  // world units a second
constexpr int kWidestSwing = 5;

float Hundredths(int below) { return Random::Range(0, below) * 0.01f; }

}  // namespace

// The state changes first, so that a call coming back during the removal ends at the check above.
// The cell is emptied at once although the pop may wait; a fall check in between already sees the
// gap. iRemoveIndex is read here, so it has to be set beforehand, as PopAfter does.
void BubbleObj::RemoveBubble(RemoveType) {
  if (state == BubbleState::Remove || state == BubbleState::Destroy) return;
  SetState(BubbleState::Remove);
  if (bubbleType == bubble_type::kBigElf) return RemoveBigElf();
  mCollider->SetLayer(layer::kFallBubble);
  LeaveCell();
  Alarm::After(*this, iRemoveIndex * GameManager::removeTime, [this] { Pop(); });
}

void BubbleObj::PopAfter(int steps) {
  iRemoveIndex = steps;
  RemoveBubble();
}

void BubbleObj::Pop() {
  GameManager& board = GameManager::Instance;
  if (board.isExitGame) return;
  // Neighbours, score and own effect all need the bubble as it was, so they precede DestroyObject,
  // which strips the cover and recycles it.
  CheckGorundByRemove();
  if (isShootRemove) {
    board.listener->AddScore(overIndex * kPointsPerBonusShot, *this, score_type::kBonus,
                             gameObject());
  } else {
    board.listener->AddScore(board.iCombo * kPointsPerCombo, *this, score_type::kPop, {});
  }
  CheckRemove();
  DestroyObject(true);
}

// All seven cells go together, whichever of them was struck.
void BubbleObj::RemoveBigElf() {
  // An outer cell hands over to the idle main cell while still standing in its own cell, so that
  // the main cell's loop finds it and takes it along. If it finds no such main cell, it goes alone
  // and without an effect. None of this passes through Pop, so there is no delay, no score and no
  // reaction from neighbours.
  const bool isMain = mBubbleData.i == 0;
  for (const Point cell : GameManager::GetAround(point)) {
    const Ref<BubbleObj> other = GameManager::Instance->BubbleAt(cell);
    if (!other || other->bubbleType != bubble_type::kBigElf) continue;
    if (isMain) {
      other->LeaveCell();
      other->DestroyObject(false);
    } else if (other->mBubbleData.i == 0 && other->IsIdle()) {
      return other->RemoveBubble();
    }
  }
  LeaveCell();
  DestroyObject(isMain);
}

void BubbleObj::FallBubble() {
  if (state == BubbleState::Remove) return;
  // The outer cells just vanish; the main cell ends the elf through RemoveBubble below.
  if (bubbleType == bubble_type::kBigElf && mBubbleData.i != 0) {
    LeaveCell();
    return FallDestroyObject();
  }
  // Elves and wisps pop where they stand instead of falling.
  if (IsElf() || Wears(cover::kWisp)) return RemoveBubble();

  TopRemoveAndFall();
  // The difference of two draws lets it drift either way, by less than about 2 units a second, and
  // mostly by little.
  const float right = Hundredths(200), left = Hundredths(200), down = Hundredths(100);
  Drop(kFallMass, {right - left, -down});
  LeaveCell();
}

void BubbleObj::GameOverShootBubble(int ivelocity, int index) {
  // The number scales the score in Pop. The loop below brings the sideways speed down to 5 or
  // less: 12 becomes 7 and then 2, while 5 stays 5. Drop has to come before PopAfter, since
  // SetState refuses Fall after Remove.
  overIndex = index;
  isShootRemove = isFall = true;
  while (ivelocity > kWidestSwing) ivelocity -= kWidestSwing;
  Drop(kBonusShotMass, {ivelocity, kBonusShotRise});
  PopAfter(Random::Range(8, 18));
}

void BubbleObj::Drop(float mass, Vec2 velocity) {
  // The ripple of a landing would pull it back to its cell.
  tween::KillAll(gameObject());
  SetState(BubbleState::Fall);
  mCollider->SetLayer(layer::kFallBubble);
  mCollider->SetTrigger(false);
  Rigidbody& body = Get<Rigidbody>();
  body.SetType(Rigidbody::Type::Dynamic);
  body.SetEnabled(true);
  body.mass = mass;
  body.drag = kDrag;
  body.velocity = velocity;
}

void BubbleObj::LeaveCell() {
  const Ref<BoxObj> box = GameManager::Instance->GetBox(point);
  // A bubble that has no box, such as a shot that has not landed, leaves no gap to note.
  if (!box) return;
  box->RemoveBubble(*this);
  RemoveControl::Instance().NoteEmptiedCell();
}

void BubbleObj::FallDestroyObject() {
  SetState(BubbleState::Destroy);
  Recycle();
}

void BubbleObj::DestroyObject(bool playEffect) {
  if (playEffect) PlayRemoveEff();
  TopRemoveAndFall();
  // Only the main cell of a big elf reports, so the elf counts once. The cover's key is already
  // cleared here, but TopKey still holds it.
  if (mBubbleData.i == 0) GameManager::Instance->listener->RemoveTarget(*this);
  // Comes last, because the pool may hand the object out as another bubble afterwards.
  Recycle();
}

void BubbleObj::Recycle() {
  // Written directly, since SetState would also move the object under RemoveParent. A reference
  // kept by others now finds the bubble not idle.
  if (state != BubbleState::Destroy) state = BubbleState::Remove;
  gameObject().name = "Bubble";
  GameObjectManager::DestroyPoolObject(Get<PoolObject>());
}

void BubbleObj::TopRemoveAndFall() {
  if (Wears(cover::kCloud)) PlayRemoveEff("fx_cloud_remove");
  if (Wears(cover::kLock) || Wears(cover::kChain)) {
    PlayRemoveEff(Wears(cover::kLock) ? "fx_shuo1_remove" : "fx_shuo2_remove");
    if (Wears(cover::kLock)) RemoveSuo();
    AudioPlayManager::PlaySFX2D("b_lock_destroy");
  }
  topRender->sprite = {};
  // The key goes last: the checks above and RemoveSuo run while the cover is still worn. With no
  // cover left, a second call plays nothing.
  mBubbleTopData.key.clear();
}

void BubbleObj::RemoveTop() {
  if (Wears(cover::kWeb)) {
    PlayRemoveEff("FX/Function/fx_zhizhusi_remove", /*isAutoPath=*/false);
    AudioPlayManager::PlaySFX2D("b_spider_web_destroy");
  }
  if (Wears(cover::kWeb) || Wears(cover::kCloud)) TopRemoveAndFall();
}

void BubbleObj::RemoveSuo() {
  // Frees the chains to the left and right, as far as the next lock or the first cell without a
  // touchable idle bubble. With a lock in column 3, chains in 4 and 5 and another lock in 6, it
  // frees 4 and 5. Unchained bubbles on the way do not stop it.
  for (const int side : {-1, 1}) {
    for (int col = point.Y + side; const Ref<BubbleObj> other = CheckBox({point.X, col});
         col += side) {
      if (other->Wears(cover::kLock)) break;
      if (other->Wears(cover::kChain)) other->TopRemoveAndFall();
    }
  }
}

}  // namespace fp
