// The tutorial of the running level. It leads through the level's Lesson: opens and closes what the
// player may do, points at the control that is being taught, and forces the first colours.
#pragma once

#include "board/tutorial.h"
#include "engine/ui/text.h"
#include "level/lesson.h"
#include "level/lesson_guide.h"

namespace fp {

class GameGuid : public Component, public Tutorial, public LessonGuide {
 public:
  static constexpr char kFingerTemplate[] = "GameScene/Guid/LevelGuidShouzhi";

  static inline Ref<GameGuid> Instance;

  void InitGuid() override;

  // What the player does

  std::string GetKey() override;
  void ShootBubble() override;
  void ChangeBubble() override;
  void SkillFull(int skillID) override;
  void UseSkill(int skillID) override;
  void UseProp() override;
  // The pointer was released over the board while shooting is closed.
  bool TouchEnd() override;
  // The popup is leaving.
  void CloseWindow();

  void HideGuiObj() override;
  void ShowGuidObj() { guidGameObj->SetActive(true); }
  // The level is over: takes away whatever is still pointing at something.
  void ClearAway() override;

  // Single steps and questions, for a scene control to bind

  void InitGame() { SetUseFalse(); }
  void SetUseFalse() { SetAllPermissions(false); }
  void SetUseTrue() { SetAllPermissions(true); }
  void Level2() { Finish(steps + 1); }
  void Level3() { Finish(steps + 1); }
  void Level5_1() { AwaitFullBucket(); }
  void Level6_1() { Finish(kAwaitingBucket); }
  void Level8_1() { AwaitFullBucket(); }
  void Level9_1() { Finish(kAwaitingBucket); }
  void Level10_1() { AwaitFullBucket(); }
  void Level15_1() { AwaitFullBucket(); }
  void Level15_4() { SkillOver(); }
  void Level15_6() { Finish(kLastShot + 1); }
  void Level16_1() { Finish(kAwaitingBucket); }
  void Level17_1() { AwaitFullBucket(); }
  void Level24_1() { AwaitFullBucket(); }
  void Level25_1() { AwaitFullBucket(); }

  bool GetUseSkill1() const { return useSkill1; }
  bool GetUseSkill2() const { return useSkill2; }
  bool GetUseSkill3() const { return useSkill3; }
  bool GetUseSkill4() const { return useSkill4; }
  bool GetUseProp1() const { return useProp1; }
  bool GetUseProp2() const { return useProp2; }
  bool GetUseProp3() const { return useProp3; }
  bool GetUsePause() const { return usePause; }
  bool GetShootBubble() const { return shootBubble; }
  bool GetChangeBubble() const { return changeBubble; }

  // Set by the scene

  Ref<GameObject> DownObject;
  Ref<GameObject> guidGameObj;                                             // the overlay
  Ref<GameObject> duihuaObj;                                               // the speech bubble
  Ref<GameObject> zhezhaoyuan1, zhezhaoyuan2, zhezhaoyuan3, zhezhaoyuan4;  // holes in the mask
  Ref<GameObject> zhezhao;                                                 // the mask
  Ref<GameObject> finger;
  Ref<GameObject> gameobjskill1, gameobjskill2, gameobjskill3, gameobjskill4;
  Ref<GameObject> gameobjprop1, gameobjprop2, gameobjprop3;
  Ref<GameObject> jiantouskill1, jiantouskill2, jiantouskill3, jiantouskill4;  // arrows
  Ref<GameObject> jiantouprop1, jiantouprop2, jiantouprop3;
  Ref<GameObject> jiantouup;
  Ref<GameObject> level3;
  Ref<Text> duihuaText;
  Ref<GameObject> Bombjiantou, Arrowjiantou, CaiQiujiantou;  // stay on after a prop's lesson

  bool skill1 = false, skill2 = false, skill3 = false, skill4 = false;  // learnt in this level
  int steps = 0;
  int level = 0;
  int index = 0;            // colours that the queue has asked for
  Ref<GameObject> shouzhi;  // the finger that shows how to aim

 private:
  // Values of `steps`.
  static constexpr int kOpening = 1, kAwaitingBucket = 2, kTeachingProp = 2, kTeachingBuckets = 3,
                       kBucketsLearnt = 4, kLastShot = 5;

  // The pieces that belong to one bucket or prop.
  struct Subject {
    Permission permission;
    GameObject &control, &hole, &arrow;
  };

  void Awake() override;

  const Lesson& lesson() const { return Lesson::Of(level); }
  Subject Bucket(int number) const;
  Subject Prop(int number) const;
  bool& Learnt(int bucket);
  std::vector<int> TaughtBuckets() const;

  void InitMaxGuid();
  void InitLevel2();
  void InitLevel3();
  void InitMinGuid();
  void InitShouzhi();
  void HideShouzhi();
  void InitLevel15_5();
  void TeachProp();
  void AwaitFullBucket();
  void SkillOver();

  // Closes everything and shows the overlay.
  void Begin(int step);
  // Opens everything and hides the overlay.
  void Finish(int step);
  void Say(std::string text, Vec2 place);
  void AskForShot();
  void PointAt(const Subject& subject);
};

}  // namespace fp
