/*
 * Runs tweens, sequences and paths on one game object and checks where it stands at chosen times.
 * Tests create a tween, move time on with RunFor or Step, and read the object or a callback's
 * record. The easing curves are checked directly, without an object.
 */
#include "engine/animation/tween.h"
#include "support/engine_test.h"

namespace fp {
namespace {

class Tweens : public EngineTest {
 protected:
  GameObject& object = GameObject::Create("Moved");
};

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndEaseOutByDefault) {
  int completed = 0;
  tween::MoveX(object, 20, 1).Delay(0.5f).OnComplete([&] { ++completed; });
  RunFor(0.25f);
  object.SetPosition({10, 3});
  RunFor(0.75f);
  // Halfway through, the ease-out has covered 0.75 of the way from 10 to 20. A start read at
  // creation would be 0 and give 15.
  EXPECT_NEAR(object.Position().x, 17.5f, 1e-3f);
  RunFor(0.5f);
  EXPECT_EQ(object.Position(), Vec2(20, 3));
  EXPECT_EQ(completed, 1);

  tween::Scale(object, 2, 0).OnComplete([&] { ++completed; });
  // Even a tween of no duration waits for the next step before it completes.
  EXPECT_EQ(completed, 1);
  Step();
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(object.Scale(), Vec2(2, 2));
}

TEST_F(Tweens, ASequenceRunsEveryStepInOrderEvenInOneLongFrame) {
  for (const float frame : {kFrame, 4.f}) {
    // Without this reset the second pass would begin at 5 and 720, and look would record 725 even
    // if nothing moved.
    object.SetPosition({}).SetRotation(0);
    std::vector<float> seen;
    const auto look = [&] { seen.push_back(object.Position().x + object.Rotation()); };
    tween::Sequence(object)
        .Append(tween::MoveX(object, 5, 0.5f))
        .Join(tween::Rotate(object, 720, 1))
        .AppendCallback(look)
        .AppendInterval(0.5f)
        .Append(tween::MoveX(object, -5, 0.5f).Loops(2, Tween::Loop::Yoyo))
        .OnComplete(look);
    RunFor(4, frame);
    // The callback waits for the joined turn, not just the shorter move, and sees 5 + 720 at 1 s.
    // The yoyo goes to -5 and back, so the end at 2.5 s gives 725 again.
    EXPECT_THAT(seen, ::testing::ElementsAre(725, 725));
  }
}

TEST_F(Tweens, APathIsTravelledAtConstantSpeedThroughItsPoints) {
  tween::FollowPath(object, {{0, 0}, {1, 0}, {1, 3}}, 1).Eased(Ease::Linear);
  RunFor(0.5f);
  // The path is 1 + 3 = 4 long, so half the time covers 2: the first leg and 1 up the second.
  EXPECT_LT(Distance(object.Position(), {1, 1}), 1e-3f);

  const Path curve({{0, 0}, {1, 1}, {2, 0}}, PathType::CatmullRom);
  EXPECT_LT(Distance(curve.At(0.5f), {1, 1}), 1e-3f);
  EXPECT_GT(curve.At(0.4f).y, curve.At(0.4f).x + 0.05f) << "it should bulge past the chord";
  EXPECT_EQ(curve.At(1), Vec2(2, 0));
}

TEST(Eases, EachMeetsBothEndsAndHasItsKnownMiddle) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    // Values just inside the ends reveal a jump that exactly 0 and 1 could hide.
    EXPECT_NEAR(Eased(static_cast<Ease>(i), 1e-5f), 0, 0.01f) << i;
    EXPECT_NEAR(Eased(static_cast<Ease>(i), 1 - 1e-5f), 1, 0.01f) << i;
  }
  EXPECT_NEAR(Eased(Ease::OutSine, 0.5f), 0.7071f, 1e-4f);
  EXPECT_NEAR(Eased(Ease::OutBack, 0.5f), 1.0877f, 1e-4f);
  EXPECT_NEAR(Eased(Ease::OutBounce, 0.5f), 0.7656f, 1e-4f);
  EXPECT_NEAR(Curve::Linear().Evaluate(0.3f), 0.3f, 1e-6f);
}

}  // namespace
}  // namespace fp
