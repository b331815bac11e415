/*
 * Checks queries, falling and bouncing bodies, triggers, and presses on colliders in the world.
 * Boxes stand on the wall layer unless told otherwise, and balls meet that layer alone, so ghosts
 * serve as things that must have no effect. Bodies and triggers act during a Step, while queries
 * must see a change without one. Witness records what its own object hears.
 */
#include "engine/physics/physics.h"

#include "engine/system/device.h"
#include "engine/system/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_target.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using ::testing::ElementsAre;

const Layers kWall("Wall"), kBall("Ball"), kGhost("Ghost");

struct Witness : Component, TriggerListener, PressListener {
  void OnTriggerEnter(Collider& other) override { heard.push_back(other.gameObject().name); }
  void OnPress() override { heard.push_back("press"); }
  void OnRelease() override { heard.push_back("release"); }

  std::vector<std::string> heard;
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() { kBall.Meet(kWall); }

  static BoxCollider& Box(const char* name, Vec2 place, Vec2 size, Layers layer = kWall) {
    return GameObject::Create(name).SetPosition(place).Add<BoxCollider>(size, layer);
  }
  // Its collider is on a child.
  static Rigidbody& Ball(Vec2 place, Rigidbody::Type type) {
    GameObject& ball = GameObject::Create("Ball").SetPosition(place);
    ball.AddChild("Shape").Add<CircleCollider>(0.2f, kBall);
    return ball.Add<Rigidbody>(type);
  }
};

TEST_F(PhysicsTest, QuestionsSeeLayersAndEveryChangeAtOnce) {
  Box("Ghost", {1, 0}, {1, 1}, kGhost);
  Box("Far", {6, 0}, {2, 2});
  GameObject& holder = GameObject::Create("Holder");
  CircleCollider& near = holder.AddChild("Near", {3, 0}).Add<CircleCollider>(0.5f, kWall);
  // The ghost is nearer but not on the asked layer. No frame is stepped between the questions, so
  // each change has to count at once.
  const auto reach = [] { return Physics::Linecast({0, 0}, {10, 0}, kWall)->point.x; };

  EXPECT_FLOAT_EQ(reach(), 2.5f);
  holder.SetPosition({1, 0});
  EXPECT_FLOAT_EQ(reach(), 3.5f);
  near.gameObject().SetScale(2);
  // The doubled circle has radius 1 around x = 4, so it begins at 3.
  EXPECT_FLOAT_EQ(reach(), 3);
  EXPECT_EQ(Physics::OverlapPoint({3.1f, 0}), Ref<Collider>(near));
  // Inside the circle's bounding box but about 1.27 from its middle, so outside the circle.
  EXPECT_FALSE(Physics::OverlapPoint({3.1f, 0.9f}));
  holder.SetActive(false);
  // With the circle off, the line reaches the far box, whose side is at 6 - 1 = 5.
  EXPECT_FLOAT_EQ(reach(), 5);
  EXPECT_FALSE(Physics::Linecast({0, 0}, {4, 0}, kWall));
}

TEST_F(PhysicsTest, ABodyFallsAndBouncesAlikeInShortAndLongFrames) {
  Box("Wall", {2, 0}, {2, 100}).bounciness = 0.5f;
  Box("Ghost", {0, -2}, {100, 1}, kGhost);
  for (const float frame : {1.f / 144, 1.f / 60, 0.2f}) {
    Rigidbody& ball = Ball({0, 0}, Rigidbody::Type::Dynamic);
    ball.velocity = {4, 0};
    RunFor(1, frame);
    // The fall of one second from rest, straight through the ghost below.
    EXPECT_NEAR(ball.gameObject().Position().y, Physics::kGravity / 2, 0.1) << frame;
    // The wall's face is at 1 and the ball's radius is 0.2, so it bounces at 0.8 after 0.2
    // seconds. Half of its speed of 4 is left for the other 0.8 seconds, which takes it to -0.8.
    EXPECT_NEAR(ball.gameObject().Position().x, 0.8 - 2 * 0.8, 0.1) << frame;
    Destroy(ball.gameObject());
    Step(2);
  }
}

TEST_F(PhysicsTest, AFastMoverSetsOffEachTriggerOnItsWayOnce) {
  // Created before the first one, so the order heard must come from the path and not from
  // creation.
  Box("Second", {0, 6}, {1, 0.1f}).SetTrigger(true);
  BoxCollider& first = Box("First", {0, 3}, {1, 0.1f});
  first.SetTrigger(true);
  // Its edge is at 0.3 and the ball reaches only to 0.2, so the ball passes by.
  Box("Beside", {0.8f, 4}, {1, 1}).SetTrigger(true);
  Box("Ghost", {0, 5}, {1, 1}, kGhost).SetTrigger(true);
  GameObject& ball = Ball({0, 0}, Rigidbody::Type::Kinematic).gameObject();
  const Witness& mover = ball.Add<Witness>();
  const Witness& trigger = first.gameObject().Add<Witness>();

  // Jumps over the first trigger in a single frame and ends in the second. The last small move
  // stays inside that one and must not set it off again.
  for (const float y : {0.f, 6.f, 6.1f}) {
    ball.SetPosition({0, y});
    Step();
  }
  EXPECT_THAT(mover.heard, ElementsAre("First", "Second"));
  // The trigger is told of the child that carries the collider, not of the body above it.
  EXPECT_THAT(trigger.heard, ElementsAre("Shape"));
}

TEST_F(PhysicsTest, AReleaseFollowsItsPressAndAMaskKeepsBothAway) {
  // Larger and in the same place, but with nothing that listens, so it must not swallow the press.
  Box("Deaf", {0, 0}, {2, 2});
  const Witness& witness = Box("Prize", {0, 0}, {1, 1}).gameObject().Add<Witness>();
  Input::FeedPress(Screen::Size() / 2.f);
  // Let go far from the prize and within the same frame, yet whatever took the press also gets the
  // release.
  Input::FeedRelease({0, 0});
  Step(2);
  EXPECT_THAT(witness.heard, ElementsAre("press", "release"));

  GameObject& canvas = GameObject::Create("Canvas").Add<ScreenCanvas>(1).gameObject();
  canvas.AddChild("Mask").Stretch().Add<PointerTarget>();
  TapAt(Screen::Size() / 2.f);
  EXPECT_EQ(witness.heard.size(), 2u);
}

}  // namespace
}  // namespace fp
