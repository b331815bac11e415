// A bubble's set-up, its flags and its contacts.
#include "board/bubble_obj.h"

#include "board/box_obj.h"
#include "board/game_manager.h"
#include "board/layers.h"
#include "framework/core/game_object_manager.h"

namespace fp {
namespace {

// Those on the board overlap, so that no aim slips between two of them.
constexpr float kBoardRadius = 0.4f, kShotRadius = 0.18f;

// Entry n - 1 belongs to skill n, so SetSkill(2, true) writes isSkill2.
constexpr bool BubbleFields::*kSkillFlags[] = {&BubbleFields::isSkill1, &BubbleFields::isSkill2,
                                               &BubbleFields::isSkill3, &BubbleFields::isSkill4};
constexpr bool BubbleFields::*kPropFlags[] = {&BubbleFields::isProp1, &BubbleFields::isProp2,
                                              &BubbleFields::isProp3};

}  // namespace

// Notes the bubble's present life, so that a later life of the same pooled object does not pass
// for it.
RememberedBubble::RememberedBubble(BubbleObj& bubble) : bubble_(bubble), life_(bubble) {}

Ref<BubbleObj> RememberedBubble::GetIdle() const {
  return Get() && bubble_->IsIdle() ? bubble_ : nullptr;
}

BubbleObj& BubbleObj::Fetch(GameObject& parent, Vec2 localPosition) {
  const Ref<PoolObject> pooled = GameObjectManager::GetPoolObject("Obj/GameObj/Bubble", parent);
  pooled->gameObject().SetLocalPosition(localPosition);
  return pooled->Get<BubbleObj>();
}

// The order matters: InitData sets the point, the type and the attributes that the later steps
// read. A ready bubble gets the cell (-1, -1) whatever its data says, because it does not stand on
// the board yet. Taking a cell can pop the bubble that stands there.
void BubbleObj::Init(BubbleData data, bool shootEndCreate) {
  if (data.isReadyBubble) {
    data.row = data.col = -1;
  } else {
    gameObject().name = "Bubble" + std::to_string(data.row) + "_" + std::to_string(data.col);
  }
  InitData(data);
  if (const Ref<BoxObj> box = GameManager::Instance->GetBox(point)) box->SetBubble(*this);
  InitCollider();
  InitRes(shootEndCreate);
}

// Works on a copy, since InitData wipes mBubbleData. Skills, props and the cover are lost as well;
// a cover that should stay has to be put on again with InitTop.
void BubbleObj::Become(std::string newKey) {
  BubbleData data = mBubbleData;
  data.key = std::move(newKey);
  Init(std::move(data));
}

void BubbleObj::InitData(const BubbleData& data) {
  // Resets only the BubbleFields part; the component references and effects outlive it. `data`
  // must therefore not refer to this bubble's own mBubbleData, which is cleared here before it is
  // read.
  static_cast<BubbleFields&>(*this) = {};
  mBubbleData = data;
  key = data.key;
  point = data.Cell();
  isReadyBubble = data.isReadyBubble;
  objKey = ParseEnum<BubbleKey>(key);
  const DataBubble& table = DataBubble::Instance();
  bubbleType = table.GetInt(objKey, BubbleType::type);
  // The column counts from 1 and the sprite list from 0: an img of 41 becomes 40.
  bubbleImg = table.GetInt(objKey, BubbleType::img) - 1;
  iAttributes = table.GetInt(objKey, BubbleType::attributes);
}

void BubbleObj::InitCollider() {
  mCollider = gameObject().FindChild("Collider")->Get<CircleCollider>();
  const bool isAir = iAttributes == attribute::kAir;
  mCollider->SetRadius(isReadyBubble ? kShotRadius : kBoardRadius);
  mCollider->SetLayer(isReadyBubble ? layer::kReadyBubble
                      : isAir       ? layer::kAirBubble
                                    : layer::kBubble);
  mCollider->SetTrigger(isReadyBubble || isAir);
  Rigidbody& body = Get<Rigidbody>();
  // Drop leaves the body dynamic and the collider solid, so a bubble from the pool needs both set
  // again.
  body.SetType(Rigidbody::Type::Kinematic);
  body.SetEnabled(isReadyBubble);
}

void BubbleObj::SetState(BubbleState next) {
  // Remove is final until InitData resets the fields. Fall is not: a bonus shot goes from Fall to
  // Remove.
  if (state == BubbleState::Remove) return;
  state = next;
  if (state == BubbleState::Fall) gameObject().SetParent(GameManager::Instance->FallParent);
  if (state == BubbleState::Remove) gameObject().SetParent(GameManager::Instance->RemoveParent);
}

bool BubbleObj::GetSkill(int n) const {
  return n >= 1 && n <= skill::kCount && this->*kSkillFlags[n - 1];
}

void BubbleObj::SetSkill(int n, bool on) {
  if (n >= 1 && n <= skill::kCount) this->*kSkillFlags[n - 1] = on;
}

void BubbleObj::SetSkills(SkillSet skills) {
  // Looks at the old flags, so it has to come before the loop overwrites them. Without it the old
  // auras would keep their slots beside the new ones.
  if (GetUseSkill()) RemoveFx();
  for (int n = 1; n <= skill::kCount; ++n) SetSkill(n, skills[n - 1]);
  ChangeToSkill(kEverySkill);
}

bool BubbleObj::GetProp(int n) const {
  return n >= 1 && n <= prop::kCount && this->*kPropFlags[n - 1];
}

void BubbleObj::SetProp(int n, bool on) {
  if (n >= 1 && n <= prop::kCount) this->*kPropFlags[n - 1] = on;
  // The arrow sweeps as wide as a bubble on the board, 0.4 instead of 0.18.
  if (n == prop::kArrow && on) mCollider->SetRadius(kBoardRadius);
}

bool BubbleObj::IsElf() const {
  return iAttributes == attribute::kElf || iAttributes == attribute::kBigElf;
}

bool BubbleObj::GetCanCheckMatch3Remove() const {
  return bMenOpen && !Wears(cover::kChain) && !Wears(cover::kWeb);
}

Ref<BubbleObj> BubbleObj::CheckBox(Point cell) {
  const Ref<BubbleObj> bubble = GameManager::Instance->BubbleAt(cell);
  return bubble && bubble->IsIdle() && bubble->GetCanChecRemove() ? bubble : nullptr;
}

void BubbleObj::OnTriggerEnter(Collider& other) {
  // A shot that pops or drops moves to the fall layer and from then on bursts nothing by touch.
  if (mCollider->Layer() != layer::kReadyBubble) return;
  const Layers popped = isProp2 ? layer::kAirBubble | layer::kBubble : layer::kAirBubble;
  if (popped.Has(other.Layer())) other.gameObject().Parent()->Get<BubbleObj>()->RemoveBubble();
}

void BubblePool::OnRecycle() {
  Get<Rigidbody>()->SetEnabled(false);
  BubbleObj& bubble = Get<BubbleObj>();
  // Hands the pooled effect back to its own pool, so it must come before the loop that destroys
  // whatever is left under FXParent.
  bubble.RemoveFx();
  // Passing effects, whose timers have ended with this life.
  for (GameObject& effect : bubble.FXParent->Children()) Destroy(effect);
}

}  // namespace fp
