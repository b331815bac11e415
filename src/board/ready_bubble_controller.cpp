/*
 * Keeps the launcher's queue filled and moves it up after a shot. CreateNewReadyBubble starts the
 * glides, and the end of each glide hands its bubble to the slot in front. EndAdvance then refills
 * the empty slots and tells the turn that the queue is at rest. Until that point advancing_ holds
 * off other refills, while isReadyBubbleChange also covers the player's swap. Init must come
 * before any bubble is made, since the places are read from the objects it finds.
 */
#include "board/ready_bubble_controller.h"

#include <algorithm>

#include "board/turn.h"
#include "board/tutorial.h"
#include "framework/core/audio/audio_play_manager.h"

namespace fp {
namespace {

constexpr int kSlots = 3;
constexpr float kSlotScale[kSlots] = {1, 0.8f, 0.6f};
constexpr const char* kPropKeys[prop::kCount] = {"BB", "JZ", "JL"};

BoardListener& Level() { return GameManager::Instance->listener; }

}  // namespace

void ReadyBubbleController::Init() {
  Instance = *this;
  Ready1Parent = GameObject::Find("-Ready1Parent");
  Ready2Parent = GameObject::Find("-Ready2Parent");
  Ready3Parent = GameObject::Find("-Ready3Parent");
}

Ref<BubbleObj>& ReadyBubbleController::Slot(int slot) {
  return slot == 1 ? ReadyBubble1 : slot == 2 ? ReadyBubble2 : ReadyBubble3;
}

Vec2 ReadyBubbleController::PlaceOf(int slot) const {
  return (slot == 1 ? Ready1Parent : slot == 2 ? Ready2Parent : Ready3Parent)->LocalPosition();
}

std::vector<Ref<BubbleObj>> ReadyBubbleController::Bubbles() const {
  std::vector<Ref<BubbleObj>> bubbles{ReadyBubble1, ReadyBubble2, ReadyBubble3};
  std::erase(bubbles, nullptr);
  return bubbles;
}

BubbleObj& ReadyBubbleController::FetchAtLauncher() const {
  return BubbleObj::Fetch(Ready1Parent->Parent(), PlaceOf(1));
}

// A key given by the caller wins, then the tutorial's, and only then is one drawn at random.
BubbleObj& ReadyBubbleController::GetReadyBubble(Vec2 position, std::string key) {
  if (key.empty() && Tutorial::current) key = Tutorial::current->GetKey();
  if (key.empty()) key = GameManager::Instance->GetRandomKey();
  BubbleObj& bubble = BubbleObj::Fetch(Ready1Parent->Parent(), position);
  bubble.Init({.key = key, .isReadyBubble = true});
  return bubble;
}

void ReadyBubbleController::CreateReadyBubble(int slot) {
  if (Slot(slot)) return;
  Slot(slot) = GetReadyBubble(PlaceOf(slot));
  Slot(slot)->gameObject().SetScale(kSlotScale[slot - 1]);
}

void ReadyBubbleController::InitReadyBubble() {
  CreateReadyBubble1();
  CreateReadyBubble2();
}

void ReadyBubbleController::InitReadyBubble3(const std::string&) {
  isReadyBubble3 = true;
  CreateReadyBubble3();
}

// No more bubbles are queued than there are shots to fire: with three slots open and two moves
// left, slots 1 and 2 are filled and slot 3 is left alone.
void ReadyBubbleController::FillEmptySlots() {
  const int slots = std::min(isReadyBubble3 ? 3 : 2, Level().MovesLeft());
  for (int slot = 1; slot <= slots; ++slot) CreateReadyBubble(slot);
}

void ReadyBubbleController::BuyMove() {
  // Slot 1 is spoken for until the queue has moved up, and that ends in a refill of its own.
  if (!advancing_ && !Level().IsShotFlying()) FillEmptySlots();
}

// Stopping the timer keeps a pending advance from recolouring the queue later, and with advancing_
// false EndAdvance returns at once.
void ReadyBubbleController::RemoveReadyBubble() {
  advanceTimer_.Kill();
  advancing_ = false;
  SetReadyBubbleChange(false);
  for (BubbleObj& bubble : Bubbles()) bubble.DestroyReadyObject();
  ReadyBubble1 = ReadyBubble2 = ReadyBubble3 = nullptr;
}

// Scaling and moving run side by side, but only the move is returned, so an OnComplete set by the
// caller waits for the move.
Tween ReadyBubbleController::Glide(BubbleObj& bubble, int slot, float seconds) {
  tween::Scale(bubble.gameObject(), kSlotScale[slot - 1], seconds);
  return tween::LocalMove(bubble.gameObject(), PlaceOf(slot), seconds).OwnedBy(*this);
}

// On the tweens' clock, so that however long a frame is, it never overtakes a glide begun before
// it.
Tween ReadyBubbleController::After(float seconds, std::function<void()> action) {
  return tween::Sequence(*this).AppendInterval(seconds).OnComplete(std::move(action));
}

void ReadyBubbleController::CreateNewReadyBubble() {
  // Nothing is there to glide, so the one shot left is put straight into slot 1.
  if (!ReadyBubble1 && !ReadyBubble2 && Level().MovesLeft() == 1) return CreateReadyBubble1();

  advancing_ = true;
  SetReadyBubbleChange(true);
  if (ReadyBubble2) Glide(ReadyBubble2, 1, movetime).OnComplete([this] { ReadyMoveEnd1(); });
  if (ReadyBubble3) {
    // The extra hundredth of a second lets slot 2 be vacated first: its bubble arrives at 0.2 s
    // and this one at 0.21 s. The other way round, ReadyMoveEnd2 would overwrite a bubble that had
    // not yet left slot 2.
    Glide(ReadyBubble3, 2, movetime + 0.01f).OnComplete([this] { ReadyMoveEnd2(); });
  }
  advanceTimer_.Kill();
  // Comes at 0.3 s, after both glides, and ends the advance even when slot 3 was empty and
  // ReadyMoveEnd2 never ran.
  advanceTimer_ = After(movetime + 0.1f, [this] {
    EndAdvance();
    GameManager::Instance->ChangeReadyBubble();
  });
}

void ReadyBubbleController::ReadyMoveEnd1() {
  ReadyBubble1 = std::exchange(ReadyBubble2, nullptr);
  // With the third slot open, its bubble is still on the way to slot 2; a refill now would put a
  // new bubble there, which ReadyMoveEnd2 would then replace.
  if (!isReadyBubble3) FillEmptySlots();
}

void ReadyBubbleController::ReadyMoveEnd2() {
  ReadyBubble2 = std::exchange(ReadyBubble3, nullptr);
  EndAdvance();
}

void ReadyBubbleController::EndAdvance() {
  // ReadyMoveEnd2 and the timer may both get here in one advance; the exchange lets the first do
  // the work and turns the second away.
  if (!std::exchange(advancing_, false)) return;
  FillEmptySlots();
  SetReadyBubbleChange(false);
}

void ReadyBubbleController::SetReadyBubbleChange(bool moving) {
  isReadyBubbleChange = moving;
  Turn::Instance().SetQueueMoving(moving);
}

void ReadyBubbleController::CreateNewReadyBubbleSkill(bool s1, bool s2, bool s3, bool s4) {
  ++GameManager::Instance->iSkill4Count;
  CreateReadyBubble1();
  ReadyBubble1->Become(GameManager::Instance->GetRandomKey());
  ReadyBubble1->SetSkills({s1, s2, s3, s4});
}

void ReadyBubbleController::ChangeBubble() {
  if (Level().IsShotFlying() || !Tutorial::Allows(&Tutorial::changeBubble)) return;
  if (!ReadyBubble1 || ReadyBubble1->GetUseProp()) return;
  if (Tutorial::current) Tutorial::current->ChangeBubble();
  AudioPlayManager::PlaySFX2D("b_change");
  if (!ReadyBubble2) return;

  // Skills are noted by slot before the bubbles go round. Bubbles A, B, C become B, C, A, and B
  // now carries the skills that A had in slot 1. Whatever lands in slot 3 gets none.
  const SkillSet skills[kSlots] = {ReadyBubble1->Skills(), ReadyBubble2->Skills(), {}};
  std::vector<Ref<BubbleObj>> bubbles = Bubbles();
  std::ranges::rotate(bubbles, bubbles.begin() + 1);
  for (int slot = 1; slot <= std::ssize(bubbles); ++slot) {
    Slot(slot) = bubbles[slot - 1];
    Slot(slot)->SetSkills(skills[slot - 1]);
    Glide(Slot(slot), slot, movetime);
  }
  SetReadyBubbleChange(true);
  After(movetime, [this] { SetReadyBubbleChange(false); });
}

// Takes n from 1 to 3, as it indexes kPropKeys without a check.
void ReadyBubbleController::ChangeToProp(int n) {
  if (!ReadyBubble1) return;
  AudioPlayManager::PlaySFX2D("item_use");
  ReadyBubble1->Become(kPropKeys[n - 1]);
  ReadyBubble1->SetProp(n, true);
}

// The list must be a copy: GetRandomKey rebuilds gameShowBubble, which is what the caller passes,
// while this loop is still reading it.
void ReadyBubbleController::ChangeReadyBubleColor(std::vector<BubbleShow> shown) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    const Ref<BubbleObj> bubble = Slot(slot);
    if (!bubble || bubble->GetUseProp()) continue;
    if (std::ranges::count(shown, bubble->key, &BubbleShow::key)) continue;
    // Read before Become and set again after it, so a recoloured bubble keeps its skills.
    const SkillSet skills = bubble->Skills();
    bubble->Become(GameManager::Instance->GetRandomKey());
    bubble->SetSkills(skills);
    bubble->gameObject().SetScale(kSlotScale[slot - 1]);
  }
}

}  // namespace fp
