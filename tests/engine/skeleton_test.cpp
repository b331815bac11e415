/*
 * Plays clips on a two-bone arm and checks the poses, callbacks and current clip that follow. The
 * fixture puts one Skeleton on a game object and collects event names and completed clips in the
 * same list, so their order relative to each other shows too. Tests start clips with Play or
 * Queue, move time on with RunFor or Step, then compare the hand's position or that list.
 */
#include "engine/animation/skeleton.h"

#include "engine/system/diagnostics.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using ::testing::ElementsAre;

Rig Arm() {
  Rig rig({{.name = "shoulder"}, {.name = "hand", .parent = "shoulder", .at = {100, 0}}});
  rig.Add("raise", 1).Turn("shoulder", {0, 90}, {.ease = Ease::Linear}).Event(0.5, "half");
  rig.Add("rest", 0.25);
  rig.Add("reach", 1).MoveX("hand", {50});
  return rig;
}

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    skeleton.OnEvent([this](const std::string& name) { heard.push_back(name); });
    skeleton.OnComplete([this](const std::string& clip) { heard.push_back(clip); });
  }
  float HandFrom(Vec2 place) const { return Distance(skeleton.BoneNow("hand").at, place); }

  Skeleton& skeleton = GameObject::Create("Arm").Add<Skeleton>(Arm());
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, PosesChildrenThroughParentsAndTracksAndFadesBetweenClips) {
  skeleton.Play("raise");
  RunFor(2);
  EXPECT_LT(HandFrom({0, 100}), 0.01);
  skeleton.Play("reach", true, 1);
  EXPECT_LT(HandFrom({0, 150}), 0.01);

  skeleton.crossFade = 0.2f;
  skeleton.Play("rest");
  // Six frames are half of the 0.2 s fade, so the shoulder stands at 45 degrees, and reach on
  // track 1 still holds the hand at 100 + 50 = 150.
  Step(6);
  EXPECT_LT(HandFrom(Direction(45) * 150.f), 0.1);
  Step(6);
  EXPECT_LT(HandFrom({150, 0}), 0.1);
}

TEST_F(SkeletonTest, OneLongFrameMissesNoEventAndNoQueuedClip) {
  skeleton.Play("rest", true);
  skeleton.Queue("raise");
  skeleton.Queue("rest", true);
  // rest ends its lap at 0.25, raise fires half at 0.75 and ends at 1.25, and the looping rest
  // completes at 1.5 and 1.75, inside the one 1.8 s frame.
  RunFor(1.8f, 1.8f);
  EXPECT_THAT(heard, ElementsAre("rest", "half", "raise", "rest", "rest"));
  EXPECT_EQ(skeleton.Current(), "rest");
}

TEST_F(SkeletonTest, AReplacedClipIsSilentAndTheTimeScaleMovesWhatIsDue) {
  skeleton.Play("rest");
  skeleton.Queue("reach");
  skeleton.Play("raise");
  RunFor(0.4f);
  EXPECT_THAT(heard, ElementsAre());
  // 0.4 s plus 0.2 s at scale 4 makes 1.2 s of clip time, past the event at 0.5 and the end at 1.
  skeleton.SetTimeScale(4);
  RunFor(0.2f);
  EXPECT_THAT(heard, ElementsAre("half", "raise"));
  EXPECT_EQ(skeleton.Current(), "raise");

  skeleton.Play("fly");
  EXPECT_EQ(skeleton.Current(), "raise");
  EXPECT_EQ(Diagnostics::Get().missing.size(), 1u);
  Diagnostics::Clear();
}

TEST_F(SkeletonTest, ANewLifeOpensAfreshWithoutTheOldListeners) {
  skeleton.Opening("raise").Play("rest", true);
  skeleton.gameObject().EndLife();
  skeleton.gameObject().SetActive(false);
  skeleton.gameObject().SetActive(true);
  int completions = 0;
  skeleton.OnComplete([&](const std::string& clip) {
    ++completions;
    skeleton.Play(clip);
  });
  // raise opens the new life in place of the looping rest. It completes at 1 s, is restarted from
  // inside its own callback and completes again at 2 s.
  RunFor(2.5f);
  EXPECT_EQ(skeleton.Current(), "raise");
  EXPECT_EQ(completions, 2);
  EXPECT_THAT(heard, ElementsAre());
}

}  // namespace
}  // namespace fp
