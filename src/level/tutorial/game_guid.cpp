/*
 * Runs a level's lesson as a small state machine held in steps. InitGuid picks the opening; after
 * that, calls that report what the player did, such as ShootBubble, SkillFull, UseSkill and
 * CloseWindow, look at the lesson, and often at the step, before moving it on. A stage that
 * restricts the player starts with Begin, which closes all permissions, then opens just what it
 * teaches, and ends in Finish, which opens everything again. The stages share one set of overlay
 * pieces, which are hidden together.
 */
#include "level/tutorial/game_guid.h"

#include <algorithm>

#include "board/game_manager.h"
#include "board/level_manager.h"
#include "framework/core/strings.h"
#include "framework/core/timer.h"
#include "framework/ui/ui_manager.h"
#include "level/game_scene.h"
#include "level/level_texts.h"
#include "level/tutorial/guid_ui_window.h"

namespace fp {
namespace {

using Opening = Lesson::Opening;
using Sequel = Lesson::Sequel;

// In the overlay's units.
constexpr Vec2 kHighSpeech{0, 8.4f}, kSwapHole{0, -11.15f}, kSwapFinger{0, -12.25f};
constexpr Vec2 kAimFinger{0, 4.5f};  // in world units
// How long the controls stay closed after the last taught bucket is tapped.
constexpr float kSpellSeconds = 1.3f;

// Numbers count from 1: Nth(2, a, b, c) gives b. A number of 0 or past the last choice throws
// out_of_range.
template <class... Choices>
auto Nth(int number, Choices... choices) {
  return std::array{choices...}.at(number - 1);
}

// What is said before the hinted shot, and then about the buckets.
std::vector<std::string> Speeches(int level) { return Split(LessonTexts::Of(level).text2, '|'); }

// Checked before a stage begins that would close the controls or open a popup on a level that is
// already over.
bool IsLevelDecided() {
  return GameScene::Instance->GetGameWin() || GameScene::Instance->MoveNum == 0;
}

}  // namespace

void GameGuid::Awake() {
  Instance = *this;
  Tutorial::current = *this;
  LessonGuide::current = *this;
  guidGameObj->SetActive(false);
}

GameGuid::Subject GameGuid::Bucket(int number) const {
  return {SkillPermission(number),
          Nth(number, gameobjskill1, gameobjskill2, gameobjskill3, gameobjskill4),
          Nth(number, zhezhaoyuan1, zhezhaoyuan2, zhezhaoyuan3, zhezhaoyuan4),
          Nth(number, jiantouskill1, jiantouskill2, jiantouskill3, jiantouskill4)};
}

// Props borrow the first three holes of the buckets, which works because PointAt moves a hole onto
// its control before showing it.
GameGuid::Subject GameGuid::Prop(int number) const {
  return {PropPermission(number), Nth(number, gameobjprop1, gameobjprop2, gameobjprop3),
          Nth(number, zhezhaoyuan1, zhezhaoyuan2, zhezhaoyuan3),
          Nth(number, jiantouprop1, jiantouprop2, jiantouprop3)};
}

bool& GameGuid::Learnt(int bucket) { return *Nth(bucket, &skill1, &skill2, &skill3, &skill4); }

// One that the level file has switched off could never be tapped.
std::vector<int> GameGuid::TaughtBuckets() const {
  std::vector<int> buckets = lesson().buckets;
  std::erase_if(buckets, [](int number) { return !LevelManager::Instance().GetGangSkill(number); });
  return buckets;
}

void GameGuid::InitGuid() {
  steps = 0;
  // lesson() looks itself up by this number, so it is set before the opening is read.
  level = LevelManager::Instance().iNowLevel;
  HideGuiObj();
  switch (IsLevelDecided() ? Opening::Nothing : lesson().opening) {
    case Opening::Nothing:
      return SetUseTrue();
    case Opening::Popup:
      return InitMaxGuid();
    case Opening::Swap:
      return InitLevel2();
    case Opening::Tap:
      return InitLevel3();
    case Opening::ShootHint:
      return InitMinGuid();
  }
}

// Hands out the lesson's keys one per call, then empty strings: with two keys, the third call gets
// "". It sets the level itself, so it does not depend on InitGuid having run.
std::string GameGuid::GetKey() {
  level = LevelManager::Instance().iNowLevel;
  const int asked = index++;
  return asked < std::ssize(lesson().keys) ? lesson().keys[asked] : "";
}

void GameGuid::InitMaxGuid() {
  steps = kOpening;
  UIManager::OpenUIWindow<GuidUIWindow>();
}

// Serves both the opening popup and the one after the buckets, and steps tells them apart:
// kOpening leads to the prop, kBucketsLearnt to one more shot. With no sequel to start, everything
// is opened.
void GameGuid::CloseWindow() {
  const Sequel sequel = IsLevelDecided() ? Sequel::Nothing : lesson().sequel;
  if (sequel == Sequel::Finger) return InitShouzhi();
  if (sequel == Sequel::ShootAgain && steps == kBucketsLearnt) return InitLevel15_5();
  if (sequel == Sequel::Prop && steps == kOpening) return TeachProp();
  SetUseTrue();
}

// Swapping and tapping

void GameGuid::InitLevel2() {
  Begin(steps);
  // Has to follow Begin, which has just closed this permission with the others.
  changeBubble = true;
  zhezhao->SetActive(true);
  Say(LessonTexts::Of(level).text2, {0, 0});
  zhezhaoyuan1->SetLocalPosition(kSwapHole).SetActive(true);
  finger->SetLocalPosition(kSwapFinger).SetActive(true);
}

void GameGuid::ChangeBubble() {
  if (lesson().opening == Opening::Swap) Level2();
}

// Opens no permission at all. With shooting closed, releasing the pointer over the board arrives
// at TouchEnd, which ends the stage.
void GameGuid::InitLevel3() {
  Begin(steps);
  zhezhao->SetActive(true);
  level3->SetActive(true);
  Say(LessonTexts::Of(level).text2, kHighSpeech);
}

bool GameGuid::TouchEnd() {
  if (lesson().opening == Opening::Tap) Level3();
  return true;
}

// Shooting

void GameGuid::InitShouzhi() {
  shootBubble = true;
  if (!shouzhi) shouzhi = Instantiate(kFingerTemplate, DownObject).SetLocalPosition(kAimFinger);
}

void GameGuid::HideShouzhi() {
  // The member is emptied as the finger is destroyed, so a later shot finds nothing to destroy and
  // InitShouzhi can make a new one.
  if (shouzhi) Destroy(*std::exchange(shouzhi, nullptr));
  Finish(steps);
}

void GameGuid::InitMinGuid() {
  Begin(kOpening);
  AskForShot();
  Say(Speeches(level).front(), kHighSpeech);
}

void GameGuid::InitLevel15_5() {
  Begin(kLastShot);
  AskForShot();
}

void GameGuid::ShootBubble() {
  if (lesson().sequel == Sequel::Finger) return HideShouzhi();
  if (lesson().opening != Opening::ShootHint) return;
  if (steps == kOpening && !TaughtBuckets().empty()) return AwaitFullBucket();
  // Both finishing steps, 2 and 6, fail this test, so later shots do not finish the lesson again.
  if (steps == kOpening || steps == kLastShot) Finish(steps + 1);
}

// Buckets

void GameGuid::AwaitFullBucket() {
  steps = kAwaitingBucket;
  HideGuiObj();
}

void GameGuid::SkillFull(int) {
  if (steps != kAwaitingBucket || TaughtBuckets().empty() || IsLevelDecided()) return;
  // Moves the step on before any bucket is filled below, so a further SkillFull call returns at
  // the check above.
  Begin(kTeachingBuckets);
  for (const int number : TaughtBuckets()) {
    // It may have been another bucket that filled, and nothing but these can be tapped now.
    FZDownBorder& bucket = GameScene::Instance->Buckets()[number - 1];
    if (!bucket.IsFull()) bucket.FullFZ();
    PointAt(Bucket(number));
  }
  Say(Speeches(level).back(), kHighSpeech);
}

// With buckets 1 and 3 taught, tapping 1 closes it and removes its hole and arrow, while the mask
// and speech stay until 3 is tapped too.
void GameGuid::UseSkill(int skillID) {
  const std::vector<int> taught = TaughtBuckets();
  if (steps != kTeachingBuckets || std::ranges::count(taught, skillID) == 0) return;
  const Subject bucket = Bucket(skillID);
  Learnt(skillID) = true;
  this->*bucket.permission = false;
  bucket.hole.SetActive(false);
  bucket.arrow.SetActive(false);
  if (std::ranges::all_of(taught, [this](int number) { return Learnt(number); })) SkillOver();
}

void GameGuid::SkillOver() {
  // Goes from kTeachingBuckets to kBucketsLearnt at once, so that taps during the delay are
  // ignored and CloseWindow can recognise the popup that may follow.
  ++steps;
  zhezhao->SetActive(false);
  duihuaObj->SetActive(false);
  Timer::DelayCallBack(*this, kSpellSeconds, [this] {
    Finish(steps);
    // Asked again after the delay, since the level may have been decided or left in the meantime.
    if (lesson().endsInPopup && !IsLevelDecided() && !GameManager::Instance->isExitGame) {
      UIManager::OpenUIWindow<GuidUIWindow>();
    }
  });
}

// Props

void GameGuid::TeachProp() {
  Begin(kTeachingProp);
  PointAt(Prop(lesson().prop));
  Say(LessonTexts::Of(level).text2, kHighSpeech);
}

void GameGuid::UseProp() {
  // Step 2 also stands for kAwaitingBucket, so the step alone does not prove that a prop is being
  // taught.
  if (lesson().prop == 0 || steps != kTeachingProp) return;
  Finish(steps + 1);
  // Comes after Finish and is not among the pieces HideGuiObj hides, so this pointer stays until
  // ClearAway.
  Nth(lesson().prop, Bombjiantou, Arrowjiantou, CaiQiujiantou)->SetActive(true);
}

// The overlay

void GameGuid::Begin(int step) {
  SetUseFalse();
  steps = step;
  ShowGuidObj();
}

void GameGuid::Finish(int step) {
  SetUseTrue();
  steps = step;
  HideGuiObj();
}

void GameGuid::Say(std::string text, Vec2 place) {
  duihuaText->text = std::move(text);
  duihuaObj->SetLocalPosition(place).SetActive(true);
}

void GameGuid::AskForShot() {
  shootBubble = true;
  jiantouup->SetActive(true);
}

// Call after Begin, which would close the permission again. It can be called for several subjects
// in a row, each with its own hole and arrow.
void GameGuid::PointAt(const Subject& subject) {
  this->*subject.permission = true;
  zhezhao->SetActive(true);
  subject.arrow.SetActive(true);
  subject.hole.SetPosition(subject.control.Position()).SetActive(true);
}

// Each piece is switched off as well as the overlay, or the next stage to show the overlay would
// bring back the pieces of the last one.
void GameGuid::HideGuiObj() {
  for (GameObject& piece :
       {guidGameObj, duihuaObj, zhezhaoyuan1, zhezhaoyuan2, zhezhaoyuan3, zhezhaoyuan4, finger,
        zhezhao, jiantouskill1, jiantouskill2, jiantouskill3, jiantouskill4, level3, jiantouprop1,
        jiantouprop2, jiantouprop3, jiantouup}) {
    piece.SetActive(false);
  }
}

void GameGuid::ClearAway() {
  HideGuiObj();
  for (GameObject& pointer : {Bombjiantou, Arrowjiantou, CaiQiujiantou}) pointer.SetActive(false);
}

}  // namespace fp
