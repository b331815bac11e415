/*
 * Plays the tutorial lessons in the running game and checks which controls they leave open. The
 * tests reach a lesson through Enter or Play, then tap and fire, while Open turns the state of the
 * shared GameGuid into a list of names to compare step by step. The last suite taps at random from
 * a seed and asks that a level which is not over can still be played.
 */
#include <fmt/core.h>

#include "engine/math/random.h"
#include "framework/ui/ui_manager.h"
#include "level/around_level.h"
#include "level/tutorial/game_guid.h"
#include "level/tutorial/guid_ui_window.h"

namespace fp {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Red into (1, 3) drops the one bubble at (1, 1) into the first bucket.
const Strings kSmallCut{"H A A A H H AJ B C H H", ". C"};

class Lessons : public AroundLevel {
 protected:
  static GameGuid& Guide() { return GameGuid::Instance; }

  // Names come in the order of the table, which the ElementsAre checks rely on. The table has ten
  // rows, so SizeIs(10) says that the lesson holds nothing back.
  static Strings Open() {
    const GameGuid& g = Guide();
    const std::pair<const char*, bool> all[] = {
        {"shoot", g.GetShootBubble()}, {"swap", g.GetChangeBubble()}, {"pause", g.GetUsePause()},
        {"bucket1", g.GetUseSkill1()}, {"bucket2", g.GetUseSkill2()}, {"bucket3", g.GetUseSkill3()},
        {"bucket4", g.GetUseSkill4()}, {"bomb", g.GetUseProp1()},     {"arrow", g.GetUseProp2()},
        {"colour", g.GetUseProp3()}};
    Strings open;
    for (const auto& [name, isOpen] : all) {
      if (isOpen) open.push_back(name);
    }
    return open;
  }

  // Up to the beginning of its lesson.
  void Enter(int level) {
    Do(fmt::format("level {}", level));
    // A lesson may begin with every control shut, as in level 1, so an open control alone can't
    // mark its start. A failed ASSERT leaves only Enter, and the test itself goes on.
    ASSERT_TRUE(RunUntil(
        [] { return !Open().empty() || Guide().steps != 0 || Guide().guidGameObj->IsActive(); }));
    Do("wait 0.5");
  }
};

TEST_F(Lessons, TheFirstLevelOpensUpAfterOneShotAndItsFingerGoesOnce) {
  StartAs(0);
  WriteLevel({.rows = kOneElf, .number = 1});
  Enter(1);
  EXPECT_THAT(Open(), IsEmpty());
  Press("NextButton");
  EXPECT_THAT(Open(), ElementsAre("shoot"));
  EXPECT_TRUE(Sees("LevelGuidShouzhi"));
  EXPECT_EQ(QueueKeys()[0], "C");

  Fire("", {1, 8});
  EXPECT_THAT(Open(), SizeIs(10));
  EXPECT_FALSE(Sees("LevelGuidShouzhi"));
  Fire("", {1, 9});
  EXPECT_EQ(Level().MoveNum, 18);
}

TEST_F(Lessons, TheSwapAndTheTapAreAllThatTheirLevelsTakeAtFirst) {
  StartAs(0);
  Enter(2);
  EXPECT_THAT(QueueKeys(), ElementsAre("C", "A"));
  // Neither tap may do anything while only the swap is open: a shot here would spoil the queue
  // that the swap below must turn from C, A into A, C.
  TapScreen();
  Do("tap PauseButton");
  EXPECT_THAT(Open(), ElementsAre("swap"));
  EXPECT_THAT(Windows(), IsEmpty());
  Tap(Guide().zhezhaoyuan1);
  EXPECT_THAT(QueueKeys(), ElementsAre("A", "C"));
  EXPECT_THAT(Open(), SizeIs(10));

  Enter(3);
  EXPECT_THAT(Open(), IsEmpty());
  // This tap ends the lesson but must not shoot as well.
  TapScreen();
  EXPECT_THAT(Open(), SizeIs(10));
  EXPECT_FALSE(Level().IsShotFlying());
  EXPECT_FALSE(Sees("duihuaText"));
}

TEST_F(Lessons, ABucketLessonFillsItsBucketsWhicheverWasHit) {
  StartAs(0);
  Play({.rows = kSmallCut, .number = 10});
  Fire("", {1, 3});
  ASSERT_TRUE(Level().FZ1->IsFull());
  // The shot filled bucket 1, yet this lesson asks for 2 and 3, so it has to fill those itself.
  EXPECT_THAT(Open(), ElementsAre("bucket2", "bucket3"));

  Tap(Level().FZ2->skill);
  // Bucket 2 is filled and tapped a second time, and bucket 3 must still be the one left to use.
  Level().FZ2->FullFZ();
  Tap(Level().FZ2->skill);
  Do("wait 2");
  EXPECT_THAT(Open(), ElementsAre("bucket3"));
  Tap(Level().FZ3->skill);
  EXPECT_THAT(Open(), IsEmpty());
  Do("wait 1.4");
  EXPECT_THAT(Open(), SizeIs(10));
  EXPECT_THAT(Windows(), IsEmpty());
  // The flags stand in bucket order: 2 and 3 are on the ready bubble, while bucket 1, full but
  // never tapped, is not.
  EXPECT_THAT(Queue().ReadyBubble1->Skills(), ElementsAre(false, true, true, false));
}

TEST_F(Lessons, AShotWhereTheArrowPointsBeginsEachBucketLesson) {
  StartAs(0);
  for (const int level : {5, 8, 10, 15, 17, 24, 25}) {
    Enter(level);
    Tap(Guide().jiantouup);
    EXPECT_TRUE(RunUntil([] { return !Guide().shootBubble; }, 5)) << "level " << level;
  }
}

TEST_F(Lessons, TheLightningLessonAsksForOneMoreShotAfterItsPopup) {
  StartAs(0);
  Play({.rows = kSmallCut, .number = 15});
  Fire("A", {1, 3});
  Tap(Level().FZ1->skill);
  Press("NextButton");
  // The popup does not end this lesson: all but the shot stays shut until one more bubble is
  // fired.
  EXPECT_THAT(Open(), ElementsAre("shoot"));
  Fire("", {1, 8});
  EXPECT_THAT(Open(), SizeIs(10));
}

TEST_F(Lessons, NoneBeginsOnceTheLevelIsWonOrOutOfMoves) {
  StartAs(0);
  // The only move goes into filling the bucket, so the offer of more moves comes up in place of
  // the lesson.
  Play({.rows = kSmallCut, .moves = 1, .number = 5});
  Fire("", {1, 3});
  EXPECT_THAT(Open(), ElementsAre("shoot"));
  EXPECT_THAT(Windows(), ElementsAre("BuyBubbleMoveNumWindow"));

  Play({.rows = {"H AJ A A H H H B C H H", ". C"}, .target = 1, .number = 5});
  Fire("", {1, 3});
  EXPECT_THAT(Open(), ElementsAre("shoot"));
  EXPECT_FALSE(Sees("duihuaText"));
}

TEST_F(Lessons, EveryPopupHasItsPictureAndItsWords) {
  StartAs(0);
  for (int level = 1; level <= 120; ++level) {
    const Lesson& lesson = Lesson::Of(level);
    if (lesson.opening != Lesson::Opening::Popup && !lesson.endsInPopup) continue;
    // The window is opened without playing the level, so the current level has to be set first.
    LevelManager::Instance().SetNowLevel(level);
    const GuidUIWindow& popup = UIManager::OpenUIWindow<GuidUIWindow>();
    EXPECT_TRUE(popup.guidImg->sprite) << level;
    EXPECT_NE(popup.guidText->text, "") << level;
    Do("wait 0.5");
    Press("CloseButton");
  }
}

class LessonsOnScreen : public Lessons, public ::testing::WithParamInterface<const char*> {};

// The shape of the screen may shift the hole against the control under it, so the same taps run at
// each size. A tap that missed would leave Open short of ten.
TEST_P(LessonsOnScreen, ATapInTheHoleIsWhatTheLessonAsksFor) {
  StartAs(20, 0, {"--fake", "--size", GetParam()});
  Enter(2);
  Tap(Guide().zhezhaoyuan1);
  EXPECT_THAT(Open(), SizeIs(10));

  Play({.rows = kSmallCut, .number = 24});
  Fire("A", {1, 3});
  Tap(Guide().zhezhaoyuan4);
  EXPECT_TRUE(Queue().ReadyBubble1->GetSkill(4));

  Enter(20);
  Press("NextButton");
  Do("tap BombButton");
  EXPECT_THAT(Open(), ElementsAre("colour"));
  Tap(Guide().zhezhaoyuan3);
  EXPECT_EQ(QueueKeys()[0], "JL");
  EXPECT_TRUE(Sees("CaiQiujiantou"));
  EXPECT_EQ(User().GetProps(3), 3);
  EXPECT_EQ(User().GetProps(5), 3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LessonsOnScreen,
                         ::testing::Values("720x1280", "1080x2340", "768x1024"));

// A restless player taps any control at any moment. Whatever that leaves must be playable.
class RestlessPlayer : public Lessons, public ::testing::WithParamInterface<int> {
 protected:
  // The list is built afresh for each tap, since a new level may have replaced the objects.
  // Choices 0 to 8 tap a control, so 4 is the skill of FZ4; 9 shoots at a random angle, 10 and 11
  // at 90, and the rest try to close a window.
  void TapAbout(RandomStream& whims) {
    const Ref<GameObject> controls[] = {
        Queue().gameObject(), Level().FZ1->skill,   Level().FZ2->skill,
        Level().FZ3->skill,   Level().FZ4->skill,   Guide().gameobjprop1,
        Guide().gameobjprop2, Guide().gameobjprop3, GameObject::Find("PauseButton")};
    const int choice = static_cast<int>(whims.Between(0, 14));
    if (choice < std::ssize(controls)) {
      Tap(controls[choice]);
    } else if (choice < 12) {
      TapAt(drive::ScreenPointAlong(choice == 9 ? whims.Between(30, 150) : 90));
    } else {
      Try("tap CloseButton");
    }
    RunFor(whims.Between(0, 0.5f));
  }

  // A tap meant for the board may have hit "Quit" in the pause menu.
  bool IsOver() {
    // The scene comes first because the other conditions reach into it, and the || stops there
    // once it is gone.
    return !GameScene::Instance || Board().isExitGame || Level().GetGameWin() ||
           Level().MoveNum == 0;
  }
};

TEST_P(RestlessPlayer, IsNeverTrappedByALesson) {
  StartAs(25);
  Do("frame 0.05");
  RandomStream whims(GetParam());
  for (const int level : {1, 2, 3, 5, 6, 8, 10, 15, 17, 18, 19, 20, 24, 25}) {
    Do(fmt::format("level {}", level));
    // Seeds 1, 2 and 3 give up to 35, 50 and 65 taps a level, fewer if one of them ends it.
    for (int taps = 0; taps < 20 + 15 * GetParam() && !IsOver(); ++taps) TapAbout(whims);
    for (Do("wait 1"); !IsOver() && CanTap("CloseButton");) Press("CloseButton");
    if (IsOver()) continue;
    EXPECT_NE(Do("bot")["result"], "stuck") << "level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPlayer, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace fp
