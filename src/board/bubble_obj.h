// One bubble: in a cell, in the queue, in flight, falling, or fired as a bonus shot. Bubbles are
// pooled, and Init makes one as good as new.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/bubble_data.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "framework/core/pool_object.h"
#include "framework/data/bubble_table.h"

namespace fp {

class BubbleObj;

enum class BubbleState { None, Remove, Fall, Destroy };
enum class RemoveType { None, BeRmove };

// Which of the four skills a shot carries.
using SkillSet = std::array<bool, skill::kCount>;

// A bubble that is remembered for a while. By then its object may be serving as another bubble.
class RememberedBubble {
 public:
  RememberedBubble() = default;
  RememberedBubble(BubbleObj& bubble);

  // None once it has gone back to its pool.
  Ref<BubbleObj> Get() const { return life_.Lasts() ? bubble_ : nullptr; }
  // None also once it pops or falls.
  Ref<BubbleObj> GetIdle() const;

 private:
  Ref<BubbleObj> bubble_;
  Life life_;
};

// What Init starts afresh.
struct BubbleFields {
  BubbleKey objKey = BubbleKey::A;
  BubbleState state = BubbleState::None;
  std::string key;
  Point point = kNoPoint;
  bool isFall = false, isRemove = false;
  int bubbleType = 1, bubbleImg = 1;
  int iRemoveIndex = 0;  // cascade steps from RemoveBubble to the pop
  int iAttributes = 0;
  bool isReadyBubble = false;
  bool isSkill1 = false, isSkill2 = false, isSkill3 = false, isSkill4 = false;
  bool isSkillCount3 = false, isSkillCount4 = false;  // the shot carried so many skills
  bool removeBySkillCount4 = false;
  bool isProp1 = false, isProp2 = false, isProp3 = false;
  bool bMenOpen = true;  // also true without a door
  int zhizhuIndex = 0;   // turns since the spider's last attack
  int overIndex = 0;     // the number of a bonus shot
  RememberedBubble hitBubble;
  BubbleData mBubbleData;
  BubbleData mBubbleTopData{.row = -1, .col = -1, .s = -1, .i = -1};  // no key, no cover
  bool isShootRemove = false;                                         // it is a bonus shot
  std::string TopKey;
};

class BubbleObj : public Component, public BubbleFields, public TriggerListener {
 public:
  // From the pool, and still to be initialised.
  static BubbleObj& Fetch(GameObject& parent, Vec2 localPosition);

  // Set-up and questions

  // `shootEndCreate` is for the bubble that a shot turns into when it lands.
  void Init(BubbleData data, bool shootEndCreate = false);
  // Init with another key.
  void Become(std::string newKey);
  void InitTop(const BubbleData& data);
  void InitTopData(const BubbleData& data) { mBubbleTopData = data; }

  BubbleState GetBubbleState() const { return state; }
  int GetAttributes() const { return iAttributes; }
  int GetBubbleType() const { return bubbleType; }
  const BubbleData& GetBubbleData() const { return mBubbleData; }
  const BubbleData& GetTopBubbleData() const { return mBubbleTopData; }
  void SetRemoveIndex(int step) { iRemoveIndex = step; }
  // A bubble that pops stays so.
  void SetState(BubbleState next);

  // Numbers out of range read false and write nothing.
  bool GetSkill(int n) const;
  void SetSkill(int n, bool on);
  bool GetProp(int n) const;
  void SetProp(int n, bool on);
  SkillSet Skills() const { return {isSkill1, isSkill2, isSkill3, isSkill4}; }
  // Also shows them, and no others.
  void SetSkills(SkillSet skills);
  bool GetUseSkill() const { return isSkill1 || isSkill2 || isSkill3 || isSkill4; }
  bool GetIsSkill() const { return GetUseSkill(); }
  bool GetUseProp() const { return isProp1 || isProp2 || isProp3; }
  static bool IsSkill(const BubbleObj& b) { return b.GetUseSkill() || b.GetUseProp(); }

  bool IsIdle() const { return state == BubbleState::None; }
  bool IsColour() const { return bubbleType <= bubble_type::kColours; }
  bool IsElf() const;
  bool Wears(std::string_view cover) const { return mBubbleTopData.key == cover; }
  bool IsCovered() const { return !mBubbleTopData.key.empty(); }
  bool GetCanCheckMatch3Remove() const;
  // Whether special effects may touch it.
  bool GetCanChecRemove() const { return objKey != BubbleKey::II; }
  bool GetChangeColor() const { return !Wears(cover::kShutDoor) && !Wears(cover::kOpenDoor); }
  // The idle bubble in that cell, if special effects may touch it.
  static Ref<BubbleObj> CheckBox(Point cell);

  // Looks

  // Shows skill n being taken on; from kEverySkill up, just shows all that it carries.
  void ChangeToSkill(int n);
  static constexpr int kEverySkill = 5;
  // Dresses the arrow for its flight in this direction.
  void AddMofajian(float dx, float dy);
  // It holds four at most; then nothing is made and the fourth is returned.
  GameObject& AddFx(const std::string& path, bool isScale = false);
  GameObject& AddPoolFx(const std::string& path);
  void RemoveFx();
  void PlayRemoveEff(const std::string& path, bool isAutoPath = true, float removetime = 2);
  void PlayEff(const std::string& path, bool isAutoPath = true);
  void PlaySkillEff(const std::string& path, int type, bool isCenter = false);

  // The end of its life

  // Leaves its cell now and pops after iRemoveIndex steps. Only the first call counts.
  void RemoveBubble(RemoveType removeType = RemoveType::BeRmove);
  void PopAfter(int steps);
  void FallBubble();
  // Fires it upwards as the bonus shot of that number.
  void GameOverShootBubble(int ivelocity, int index);
  // Vanishes unreported.
  void FallDestroyObject();
  void DestroyObject(bool playEffect);
  void DestroyReadyObject() { Recycle(); }
  void Recycle();

  void TopRemoveAndFall();
  // Brushes off a cloud or a web.
  void RemoveTop();
  void RemoveSuo();

  // Reactions

  // Of the neighbours to this shot's landing. With `isRemoveSelf` some of them burst the shot.
  void CheckGorundByHit(BubbleData data, bool isRemoveSelf);
  // Of the neighbours to its pop.
  void CheckGorundByRemove();
  // Its own effect when it pops.
  void CheckRemove();
  // At the end of every turn.
  void UpFunction();

  void RemoveShanDian();
  void RemoveHuoQiu();
  void RemoveBing();
  void RemoveMu();
  void RemoveBBB();
  void RemoveAddMove() { ChangeMoves(true); }
  void RemoveCutMove() { ChangeMoves(false); }
  void RemoveSkill3Count();
  void RemoveSkill4Count();
  void RemoveProp1();
  void RemoveProp2() {}  // the arrow has done its work in flight
  void RemoveProp3();
  void BubbleRanse(const BubbleData& shot);
  void CheckJingXiang();
  void RandomBubble();
  void ChangeMen();
  void CheckL();
  void Checkzhizhu();

  void OnTriggerEnter(Collider& other) override;

  // Set by the template.
  Ref<SpriteRenderer> render, topRender;
  Ref<GameObject> FXParent;

  Ref<GameObject> ObjFX, ObjFX2, ObjFX3, ObjFX4;
  Ref<PoolObject> ObjPoolFX;
  Ref<GameObject> zhizhuObj;
  Ref<PoolObject> elfObj;
  Ref<CircleCollider> mCollider;

 private:
  void InitData(const BubbleData& data);
  void InitCollider();
  void InitRes(bool shootEndCreate);
  void AddFigure(bool shootEndCreate);
  void PoseDoor(bool moving);
  void PlaySpiderAttack();
  void PlayRemoveEff();

  void LeaveCell();
  void Pop();
  void RemoveBigElf();
  void Drop(float mass, Vec2 velocity);

  // The neighbours that special effects may touch.
  std::vector<Ref<BubbleObj>> Neighbours() const;
  bool PopNeighbours(int attributes);
  void ChangeMoves(bool isAddMove);
  void ThrowWeb(BubbleObj& victim);
};

class BubblePool : public PoolObject {
 public:
  void OnRecycle() override;
};

}  // namespace fp
