#include "board/flying_cloud_scr.h"
#include "engine/math/random.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using FlyingCloud = EngineTest;

TEST_F(FlyingCloud, DriftsBothWaysWithinItsEndsAndOnlyThoseWithAFrontAreMirrored) {
  GameObject& object = GameObject::Create("Cloud");
  FlyingCloudScr& cloud = object.Add<FlyingCloudScr>();
  cloud.img = object.Add<Image>();
  cloud.lstSprite = {Sprite(Sprite::Data{.path = "cloud_mic_1"}),
                     Sprite(Sprite::Data{.path = "cloud_big"})};
  int mirrored = 0, rightwards = 0;
  for (int second = 0; second < 2000; ++second) {
    RunFor(1, 1);
    const bool faces = cloud.img->sprite == cloud.lstSprite[0];
    ASSERT_EQ(object.Yaw(), faces && !cloud.isMoveToRight ? 180 : 0);
    ASSERT_LE(std::abs(object.LocalPosition().x), 560);
    mirrored += object.Yaw() != 0;
    rightwards += cloud.isMoveToRight;
  }
  EXPECT_GT(mirrored, 0);
  EXPECT_GT(rightwards, 0);
}

// A cloud comes and goes throughout a level: drawing from the game's chance would change the
// bubbles that a seeded game deals.
TEST_F(FlyingCloud, LeavesTheGamesChanceAlone) {
  Random::Seed(7);
  const int undisturbed = Random::Range(0, 1 << 30);
  Random::Seed(7);
  GameObject& object = GameObject::Create("Cloud");
  FlyingCloudScr& cloud = object.Add<FlyingCloudScr>();
  cloud.img = object.Add<Image>();
  cloud.lstSprite = {Sprite(Sprite::Data{.path = "cloud_big"})};
  cloud.leftPos = -1, cloud.rightPos = 1;  // a reset in every frame
  RunFor(1);
  EXPECT_EQ(Random::Range(0, 1 << 30), undisturbed);
}

}  // namespace
}  // namespace fp
