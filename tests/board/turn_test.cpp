// What lasts longer than one shot: the end of a turn, the scroll, and the bubbles that act by
// turns.
#include <set>

#include "board/camera_move.h"
#include "board/remove_control.h"
#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "engine/system/device.h"
#include "engine/system/time.h"
#include "journeys/small_level.h"
#include "level/game_control.h"

namespace fp {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class Turn : public SmallLevel {
 protected:
  // Joins the poses of all door effects on the bubble, so a second door shows as "openopen" and a
  // missing one as an empty string. Comparing with a single pose thus also checks that there is
  // exactly one door.
  static std::string DoorPose(BubbleObj& bubble) {
    std::string poses;
    for (const GameObject& effect : bubble.FXParent->Children()) {
      if (effect.name == "fx_skill_door") poses += effect.Get<Skeleton>()->Current();
    }
    return poses;
  }
};

// The door in column 10 starts shut and changes at each end of a turn. One end leaves it open and
// a second would shut it again, so it is checked after the shot and once more three seconds later,
// when a late check would have run.
TEST_F(Turn, EndsOnceHoweverManyChecksItHolds) {
  struct Case {
    const char* name;
    Strings rows;
    Point cell;
    int moves = 20;
    bool arrow = false;
  };
  const Case cases[] = {
      {"two blasts", {"H H H H H H H H H H B:Men", "N M"}, {2, 1}},
      {"a wisp that falls", {"A A . B B B . . . . B:Men", "C:YunDian"}, {0, 2}},
      {"the check for the loss", {"H . . . . . . . . . B:Men"}, {0, 5}, 1},
      {"blasts during a flight",
       {"H . . H H H H H . . B:Men", ". . . H H H H", ". . . H H M"},
       {0, 5},
       20,
       true},
  };
  // Long frames let several delayed checks come due in the same step, and short ones spread them
  // out. The turn must end once either way.
  for (const char* frame : {"frame 0.0166", "frame 0.05", "frame 0.2", "frame 1"}) {
    for (const Case& each : cases) {
      SCOPED_TRACE(std::string(each.name) + ", " + frame);
      Play({.rows = each.rows, .moves = each.moves});
      Do(frame);
      if (each.arrow) Queue().ChangeToProp2();
      Fire(each.arrow ? "" : "A", each.cell);
      EXPECT_TRUE(At(0, 10).bMenOpen);
      RunFor(3);
      EXPECT_TRUE(At(0, 10).bMenOpen);
    }
  }
}

TEST_F(Turn, ItsFallIsCheckedWhenTheCascadeIsOver) {
  struct Case {
    const char* name;
    Strings rows;
    Point cell;
    int skill;
    double gate,
        check;  // seconds after the landing: where the gate stands, and when the check runs
  };
  // The times count from the landing. A miss has its gate already behind it and still waits 0.1
  // seconds, while eleven bubbles and the shot, a group of twelve, hold the check back until 0.35.
  const Case cases[] = {
      {"a miss, after the shortest wait", {"B"}, {0, 1}, 0, -0.01, 0.1},
      {"a group of three", {"A A"}, {0, 2}, 0, 0.14, 0.15},
      {"a group of twelve, whose cascade is wide",
       {"A A A A A A A A A A A"},
       {1, 4},
       0,
       0.34,
       0.35},
      {"a skill shot", {"B B B"}, {0, 3}, skill::kLightning, 0.74, 0.75},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Play({{each.rows}});
    Queue().ReadyBubble1->Become("A");
    if (each.skill) FillAndUse(each.skill);
    Launch("", each.cell);
    ASSERT_TRUE(RunUntil([] { return RemoveControl::Instance().isCheckRemove; }));
    const double landed = Time::Now();
    EXPECT_NEAR(Board().delayTime - landed, each.gate, 1e-4);
    // Nothing scrolls on so small a board, so the turn ends with its check.
    ASSERT_TRUE(RunUntil([] { return !RemoveControl::Instance().isCheckRemove; }));
    EXPECT_GE(Time::Now() - landed, each.check - 1e-4);
    // The check can only run on a frame, so it may come up to two frames late, but not early.
    EXPECT_LT(Time::Now() - landed, each.check + 2 * kFrame);
    WaitUntilReady();
  }
}

// The ice wants three shots and gets two, so blasts are still stored and a check is pending when
// the next level starts. None of it may open the new door, stay in the list or score.
TEST_F(Turn, OneThatIsLeftHalfWayDoesNotReachTheNextLevel) {
  Play({{"H H H H L H"}});
  FillAndUse(skill::kIce);
  Fire("", {0, 8});
  Launch("", {0, 9});
  ASSERT_TRUE(RunUntil([] { return RemoveControl::Instance().isCheckRemove; }));

  Play({{"B:Men H H H H H H H H H"}});
  RunFor(2);
  EXPECT_FALSE(At(0, 0).bMenOpen);
  EXPECT_TRUE(RemoveControl::Instance().skillObj.empty());
  EXPECT_EQ(Level().gameScore, 0);
}

// The shot pops the whole chain of A from row 20 up to row 14, so row 13 becomes the lowest. The
// camera has to climb those seven rows to show it at the same height as row 20 before.
TEST_F(Turn, TheCameraKeepsTheLowestRowAtTheHeightOfPlay) {
  Strings rows(21, "H H H H H H");
  rows[14] = ". . . . . A A";
  for (int row = 15; row <= 20; ++row) rows[row] = ". . . . . A";
  rows[13] = "H H H H H H H";
  Play({rows});
  const auto heightInView = [](BubbleObj& bubble) {
    return bubble.gameObject().Position().y - Camera::Main()->gameObject().Position().y;
  };
  EXPECT_NEAR(heightInView(At(20, 5)), 0.44, 0.01);
  Fire("A", {21, 5});
  EXPECT_NEAR(heightInView(At(13, 5)), 0.44, 0.01);

  // A second scroll takes the place of the first.
  At(13, 5).point.X = 30;
  // The faked row 30 sends the first scroll far down. With the true row restored, the second call
  // must replace that scroll, or the camera would end at the wrong height.
  CameraMove::Instance().UpMove();
  At(13, 5).point.X = 13;
  CameraMove::Instance().UpMove();
  RunFor(3);
  EXPECT_NEAR(heightInView(At(13, 5)), 0.44, 0.01);
}

TEST_F(Turn, ComboGrowsWithMatchesAndScoresEachPop) {
  Play({{"A A H A A H A A H A A", "", ""}});
  for (const int col : {0, 3, 6}) Fire("A", {1, col});
  EXPECT_EQ(Board().iCombo, 3);
  // Each shot pops three bubbles for 10, 20 and 30 points, and the count starts again with the
  // next shot, so three matches give 180.
  EXPECT_EQ(Level().gameScore, 3 * (10 + 20 + 30));

  // Starting from four, the next match is the fifth in a row, which plays the sound and shows the
  // sign. The B after it matches nothing and must reset both.
  Board().iCombo = 4;
  Fire("A", {1, 9});
  EXPECT_EQ(TimesPlayed("combo3"), 1);
  EXPECT_TRUE(Level().gameCombo5->IsActive());
  Fire("B", {0, 4});
  EXPECT_EQ(Board().iCombo, 0);
  EXPECT_FALSE(Level().gameCombo5->IsActive());
}

TEST_F(Turn, AChangerKeepsItsOneDoorWhosePoseFollowsTheFlag) {
  Play({{"A1:Men B C:Men1 A"}});
  EXPECT_EQ(DoorPose(At(0, 0)), "close_static");
  EXPECT_EQ(DoorPose(At(0, 2)), "open_static");

  std::set<std::string> keys;
  for (int turn = 1; turn <= 6; ++turn) {
    // B and C alternate into the free top cells from column 10 down to 5, so no shot makes a group
    // and the changer is left alone.
    Fire(turn % 2 ? "B" : "C", {0, 11 - turn});
    keys.insert(At(0, 0).key);
    EXPECT_EQ(At(0, 0).GetCanCheckMatch3Remove(), turn % 2 == 1);
    EXPECT_EQ(DoorPose(At(0, 0)), turn % 2 ? "open" : "close");
  }
  // The changer's colour has to change at least once in six turns. It need not visit all three
  // keys, as long as it shows no other.
  EXPECT_GT(keys.size(), 1u);
  EXPECT_THAT(Strings({"A1", "B1", "C1"}), ::testing::IsSupersetOf(keys));
}

TEST_F(Turn, ASpiderWebsEveryThirdTurnButNotWhatHasLeft) {
  Play({{"GR B BJ I I I I I I I"}});
  for (int turn = 1; turn <= 3; ++turn) {
    RunFor(1);
    EXPECT_FALSE(At(0, 1).IsCovered());
    // The shot bursts on the spikes and leaves nothing behind, so each one ends a turn without
    // changing the row.
    Fire("A", {1, 6});
  }
  RunFor(1);
  EXPECT_THAT(Rows(), ElementsAre("GR B:Wang BJ I I I I I I I"));

  BubbleObj& prey = At(0, 1);
  prey.RemoveTop();
  for (int turn = 1; turn <= 3; ++turn) Fire("A", {1, 6});
  // The bubble starts to fall right after the third turn, when the spider is due to web it again.
  // The web must not reach a bubble that has left the board.
  prey.FallBubble();
  RunFor(0.9f);
  EXPECT_EQ(prey.state, BubbleState::Fall);
  EXPECT_FALSE(prey.IsCovered());
}

TEST_F(Turn, AWispKnocksOutOneUncoveredBubble) {
  Play({{"A A:YunDian H B C B:S"}});
  Fire("A", {1, 0});
  // The victim is chance, so both results count: the B in column 3 or the C in column 4, but not
  // the covered B in column 5. When the C goes, its covered neighbour loses the S.
  EXPECT_THAT(Strings({". . H . C B", ". . H . C B:S", ". . H B . B"}), Contains(Rows()[0]));
}

// Nothing holds this B, so the landing shakes it and the check then drops it. If the ripple still
// pulled it home, it would not be 0.4 below its place after the fall has begun.
TEST_F(Turn, TheRippleLetsGoOfWhatFalls) {
  Play({{"H", "", ". . . . . B"}});
  BubbleObj& loose = At(2, 5);
  const float home = loose.gameObject().Position().y;
  Launch("A", {3, 5});
  ASSERT_TRUE(RunUntil([&] { return loose.state == BubbleState::Fall; }));
  RunFor(0.4f);
  EXPECT_LT(loose.gameObject().Position().y, home - 0.4f);
}

TEST_F(Turn, AColourBallThatHitTheTopWallTakesItsNeighboursColour) {
  Play({{"C H H H B H H H H B C"}});
  // Opens a gap in the middle of the top row, so that a shot straight up passes between the
  // bubbles and meets the wall itself.
  At(0, 5).RemoveBubble();
  RunFor(0.1f);
  Queue().ChangeToProp3();
  TapAt(Screen::Size() / 2.f);
  EXPECT_EQ(GameControl::Instance->ShootType, AimPath::kAtTopWall);
  WaitUntilReady();
  // Beside the gap are a B and a stone, and the ball takes the B. Every B goes, also the one in
  // column 9 that it never touched, while both C stay.
  EXPECT_THAT(Rows(), ElementsAre("C H H H . . H H H . C"));
}

}  // namespace
}  // namespace fp
