// The queue of shots, the choice of colours, and the buckets.
#include <map>

#include "board/level_manager.h"
#include "framework/player/user_data.h"
#include "journeys/small_level.h"
#include "level/game_control.h"

namespace fp {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

class ShotQueue : public SmallLevel {
 protected:
  // Compares the queue's own list with the bubble objects below it in the scene. A bubble dropped
  // from the list but not destroyed makes the second count larger.
  static void ExpectQueueOf(int size) {
    EXPECT_TRUE(Queue().ReadyBubble1);
    EXPECT_EQ(std::ssize(Queue().Bubbles()), size);
    EXPECT_EQ(std::ssize(Queue().gameObject().GetAllInChildren<BubbleObj>()), size) << "orphans";
  }
  void Swap() {
    Tap(Queue().gameObject());
    WaitUntilReady();
  }
};

TEST_F(ShotQueue, AColourNeverComesTwiceAndTheRedrawGoesByWeight) {
  Play({{"A B C"}});
  // D has a large weight but is not on the board, so it must never be drawn. B weighs nothing, so
  // a redraw after a repeated A can only give C.
  LevelManager::Instance().gemSpawnChance = {{"A", 10}, {"B", 0}, {"C", 60}, {"D", 50}};
  std::map<std::string, int> afterA;
  for (std::string last = Board().GetRandomKey(); afterA["B"] + afterA["C"] < 3000;) {
    const std::string next = Board().GetRandomKey();
    ASSERT_NE(next, last);
    ASSERT_NE(next, "D");
    // The exchange stores the new key and returns the one before it, so only draws that follow an
    // A are counted. Of 3000 about 1000 should be B, and a tolerance of 100 is nearly four
    // standard deviations.
    if (std::exchange(last, next) == "A") ++afterA[next];
  }
  // B only by the first draw, a third of the time.
  EXPECT_NEAR(afterA["B"], 1000, 100);
}

TEST_F(ShotQueue, ColoursThatLeftTheBoardLeaveTheQueueButSkillsAndPropsStay) {
  Play({{"A A B"}});
  Queue().ReadyBubble2->Become("A");
  Fire("A", {1, 0});
  EXPECT_THAT(QueueKeys(), Each("B"));

  // C is not on the board, so the front bubble must be recoloured, yet the skill it carries has to
  // survive that.
  Queue().ReadyBubble1->Become("C");
  FillAndUse(skill::kFire);
  Board().ChangeReadyBubble();
  EXPECT_THAT(QueueKeys(), Each("B"));
  EXPECT_TRUE(Queue().ReadyBubble1->isSkill2);

  Queue().ChangeToProp1();
  Board().ChangeReadyBubble();
  Swap();
  EXPECT_THAT(QueueKeys(), ElementsAre("BB", "B"));
}

// Two bubbles trade places and three rotate: B, A, C becomes A, C, B. The skill belongs to the
// front slot and not to the bubble, and a swap costs no move.
TEST_F(ShotQueue, ASwapTurnsTheColoursAndLeavesTheSkillInFront) {
  Play({{"A B C"}});
  Queue().ReadyBubble1->Become("A");
  Queue().ReadyBubble2->Become("B");
  FillAndUse(skill::kWood);
  Swap();
  EXPECT_THAT(QueueKeys(), ElementsAre("B", "A"));
  EXPECT_TRUE(Queue().ReadyBubble1->isSkill3);
  EXPECT_FALSE(Queue().ReadyBubble2->isSkill3);

  Queue().InitReadyBubble3();
  Queue().ReadyBubble3->Become("C");
  Swap();
  EXPECT_THAT(QueueKeys(), ElementsAre("A", "C", "B"));
  EXPECT_EQ(Level().MoveNum, 20);
}

TEST_F(ShotQueue, HoldsABubbleForEachMoveLeftAlsoAfterProps) {
  Play({.rows = {"II II II II II II II II"}, .moves = 3});
  Queue().InitReadyBubble3();
  // Two props go first in each round and must leave the length of the queue alone, then a real
  // shot shortens it by one. Those shots land in columns 10, 9 and 8, the free end of the top row.
  for (int moves = 3; moves > 0; --moves) {
    for (int props = 0; props < 2; ++props) {
      ExpectQueueOf(moves);
      Queue().ChangeToProp1();
      Fire("", {1, 4});
    }
    ExpectQueueOf(moves);
    Fire("", {0, 7 + moves});
  }
  EXPECT_TRUE(Queue().Bubbles().empty());
}

TEST_F(ShotQueue, MovesThatArriveWhileItMovesUpOrphanNothing) {
  for (const float afterLaunch : {0.1f, 0.45f, 0.65f}) {
    SCOPED_TRACE(afterLaunch);
    Play({.rows = {"A B"}, .moves = 2});
    Launch("", {0, 5});
    RunFor(afterLaunch);
    Level().OperationMove(3, true, GameScene::kShowCount);
    RunFor(1);
    // Two moves, less the one launched, plus three make four. The queue still holds two bubbles,
    // since the third slot was not opened.
    EXPECT_EQ(Level().MoveNum, 4);
    ExpectQueueOf(2);
  }
}

TEST_F(ShotQueue, WithSlotOneEmptyNeitherSwapNorBucketDoesAnything) {
  Play({{"A B"}});
  Launch("", {0, 5});
  FillAndUse(skill::kFire);
  // The shot has landed but the queue has not moved up yet, so the swap finds slot one as empty as
  // the bucket did during the flight.
  ASSERT_TRUE(RunUntil([] { return !Level().IsShotFlying(); }));
  Queue().ChangeBubble();
  WaitUntilReady();
  EXPECT_TRUE(Level().FZ2->IsFull());
  EXPECT_EQ(TimesPlayed("b_change"), 0);
  ExpectQueueOf(2);
}

using Buckets = ShotQueue;

TEST_F(Buckets, ScoreAndChargeByLevelAndCombo) {
  struct Case {
    int level, combo, points;
  };
  // At level 200 a bubble is worth 100, 200 from a combo of 5 and 300 from 10, while at level 7 it
  // is worth 800 at once. Eleven bubbles fall, and each bucket must catch at least one.
  for (const Case& each : {Case{200, 4, 100}, {200, 5, 200}, {200, 10, 300}, {7, 0, 800}}) {
    Play({.rows = {"H H H H H H H H H H H"}, .number = each.level});
    Board().iCombo = each.combo;
    for (BubbleObj& bubble : Board().GetBubbleArray()) bubble.FallBubble();
    ASSERT_TRUE(RunUntil([] { return !Board().IsAnythingFalling(); }, 3));
    EXPECT_EQ(Level().gameScore, 11 * each.points);
    for (const FZDownBorder& bucket : Level().Buckets()) {
      EXPECT_GE(bucket.fzScore, each.points);
      EXPECT_LE(bucket.fzScore, 800);
      EXPECT_FLOAT_EQ(bucket.skillImg->fillAmount, bucket.fzScore / 800);
    }
  }
}

TEST_F(Buckets, OneThatIsNotFullOffersAChargeAndLeavesTheShotAsItIs) {
  Play({{"A B"}});
  Tap(Level().FZ3->skill);
  EXPECT_EQ(UserData::Instance().BuyMagicType, 3);
  EXPECT_TRUE(IsOpen("BuyGuangUIWindow"));
  EXPECT_FALSE(Queue().ReadyBubble1->GetUseSkill());
  EXPECT_EQ(TimesPlayed("skill_use"), 0);
}

// The second use fills the bucket again, but the shot already has the ice. The charge stays in the
// bucket and the skill is counted once.
TEST_F(Buckets, OneWhoseSkillTheShotCarriesKeepsItsCharge) {
  Play({{"A B"}});
  FillAndUse(skill::kIce);
  EXPECT_FALSE(Level().FZ4->IsFull());
  FillAndUse(skill::kIce);
  EXPECT_TRUE(Level().FZ4->IsFull());
  EXPECT_EQ(Board().iSkill4Count, 1);
}

TEST_F(Buckets, TheIceGivesThreeShotsForOneMoveAndTheyBurstTogether) {
  Play({{"H H H H H H H H H H H"}});
  FillAndUse(skill::kIce);
  Fire("", {1, 1});
  Fire("", {1, 5});
  // Eleven stones and two waiting shots make 13, and no move is paid yet. The third shot bursts
  // them all: a shot in column 1 of the odd row takes the stones in columns 1 and 2 above it.
  EXPECT_EQ(Board().BubbleArray.size(), 13u);
  EXPECT_EQ(Level().MoveNum, 20);
  Fire("", {1, 8});
  EXPECT_THAT(Rows(), ElementsAre("H . . H H . . H . . H"));
  EXPECT_EQ(Level().MoveNum, 19);
  EXPECT_FALSE(Queue().ReadyBubble1->GetUseSkill());
  ExpectQueueOf(2);
}

}  // namespace
}  // namespace fp
