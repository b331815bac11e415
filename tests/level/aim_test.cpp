// Aiming and shooting through the pointer.
#include "drive/reach.h"
#include "engine/system/input.h"
#include "journeys/small_level.h"
#include "level/game_control.h"

namespace fp {
namespace {

using ::testing::ElementsAre;

// Drives the real pointer input, one frame for each change, so that the game sees a press, moves
// and a release as a player would make them.
class Aim : public SmallLevel {
 protected:
  static GameControl& Control() { return GameControl::Instance; }
  static void Hold(float degrees) {
    const Vec2 point = drive::ScreenPointAlong(degrees);
    // The first call presses and later ones drag the held pointer, so a test can change its aim
    // without letting go.
    Input::RawPointer().held ? Input::FeedMove(point) : Input::FeedPress(point);
    Step();
  }
  static void LetGo() {
    Input::FeedRelease(Input::RawPointer().position);
    Step();
  }
  static float Length(const LineManager& piece) {
    // A hidden piece counts as 0, whatever its points hold.
    if (!piece.gameObject().IsActive()) return 0;
    return Distance(piece.line_xu->points[0], piece.line_xu->points[1]);
  }
};

TEST_F(Aim, ABouncedLineEndsInAStubUnlessTheBoosterIsOn) {
  Play({{"H H H H H H H H H H H"}});
  Hold(90);
  EXPECT_EQ(Length(Control().line1_1), 0);
  EXPECT_NEAR(Length(Control().line2), 3.3 + 5.48 - 0.4, 0.01);
  EXPECT_TRUE(Control().TipPoint->IsActive());

  Hold(45);
  // The wall is 3.2 to the side, and at 45 degrees the line rises as far as it goes sideways, so
  // this piece is 3.2 times the root of 2, about 4.53.
  EXPECT_NEAR(Length(Control().line1_1), 3.2 * std::sqrt(2), 0.01);
  EXPECT_NEAR(Length(Control().line2), 0.8, 0.01);
  EXPECT_FALSE(Control().TipPoint->IsActive());

  Board().useLongLine = true;
  // The pointer does not change its place; the aim is held again so that the line is drawn with
  // the booster on.
  Hold(45);
  EXPECT_GT(Length(Control().line2), 7);
  EXPECT_TRUE(Control().TipPoint->IsActive());

  Queue().ReadyBubble1->Become("A");
  LetGo();
  WaitUntilReady();
  EXPECT_EQ(Rows().back(), ". A");
}

TEST_F(Aim, TooFlatOrWithFiveBouncesItFiresNothing) {
  Play({{"H"}});
  // A good aim comes first, so that the flat one has a line to take away.
  Hold(60);
  Hold(17);
  EXPECT_EQ(Length(Control().line2), 0);
  LetGo();
  // Low enough for a fifth bounce before the top.
  Level().TopBorder->SetPosition({0, 9});
  Hold(19);
  LetGo();
  RunFor(2);
  EXPECT_EQ(Level().MoveNum, 20);
}

TEST_F(Aim, AReleaseWithoutAFreshAimFiresNothing) {
  // The spikes burst the shot, so its path stays good.
  Play({{"I I I I I I I"}});
  Hold(90);
  LetGo();
  ASSERT_TRUE(RunUntil([] { return !Level().IsShotFlying(); }));
  // Pressed while input is closed, and released in the frame in which it opens.
  Hold(90);
  WaitUntilReady();
  LetGo();
  RunFor(1);
  // Of 20 moves only the first shot took one.
  EXPECT_EQ(Level().MoveNum, 19);
}

TEST_F(Aim, ATouchOfTheSwapCircleAboveTheLauncherSwapsAndDoesNotShoot) {
  Play({{"A B"}});
  const Strings before = QueueKeys();
  GameObject& spot = Queue().gameObject().AddChild("Spot", {0, 0.7f});
  Tap(spot);
  RunFor(1);
  EXPECT_THAT(QueueKeys(), ElementsAre(before[1], before[0]));
  EXPECT_EQ(Length(Control().line2), 0);
  EXPECT_EQ(Level().MoveNum, 20);
}

TEST_F(Aim, TheArrowNeedsNoLandingCell) {
  Play({{"H H H H H H H"}});
  // Clears the landing cell that an aim would have set. The shot below passes no key, since a key
  // would turn the arrow in slot 1 into a common bubble.
  Control().endPoint = kNoPoint;
  Queue().ChangeToProp2();
  Fire("", {0, 5});
  EXPECT_THAT(Rows(), ElementsAre("H H H H"));
  EXPECT_EQ(Board().iCombo, 1);
}

TEST_F(Aim, AShotAtABubbleThatHasLeftIsRefused) {
  Play({{"H H H H H H H"}});
  Hold(90);
  // The bubble leaves between the aim and the release, so the path that was found no longer has
  // its target.
  At(0, 5).FallBubble();
  LetGo();
  EXPECT_FALSE(Level().IsShotFlying());
}

}  // namespace
}  // namespace fp
