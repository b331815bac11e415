/*
 * Checks how particles are born, move and die, by drawing a system into a list and reading the
 * quads back. Time passes only through Step and RunFor, so counts and places can be worked out
 * from rate, speed and life.
 */
#include "engine/render/particles.h"

#include "support/engine_test.h"

namespace fp {
namespace {

using ::testing::SizeIs;

class ParticlesTest : public EngineTest {
 protected:
  // The middle of each particle, in the coordinates of the system's object.
  static std::vector<Vec2> Drawn(ParticleSystem& system) {
    DrawList list;
    // The clip is huge, so no particle is left out for being far away.
    system.Draw({&list, {}, Rect::AroundPivot({1e4, 1e4}), kWhite});
    std::vector<Vec2> places;
    for (const DrawList::Batch& batch : list.Batches()) {
      for (const Quad& quad : batch.quads) {
        // Midway between opposite corners, which holds however the quad is turned.
        places.push_back((quad[0].position + quad[2].position) / 2.f);
        EXPECT_TRUE(system.Bounds()->Contains(places.back()));
      }
    }
    return places;
  }

  GameObject& object = GameObject::Create("Sparks");
};

TEST_F(ParticlesTest, ABurstFliesFallsDiesAndPlaysAgainWhenSwitchedOn) {
  ParticleSystem& system =
      object.Add<ParticleSystem>(Units::World)
          .Emit({.burst = 3, .life = 1, .angle = 0, .speed = 200, .gravity = 800});
  Step(30);
  ASSERT_THAT(Drawn(system), SizeIs(3));
  // After half a second: 200 * 0.5 = 100 sideways and 800 * 0.25 / 2 = 100 down, which is 1 each
  // in world units.
  EXPECT_LT(Distance(Drawn(system)[0], {1, -1}), 0.01);
  Step(40);
  EXPECT_FALSE(system.Bounds());

  object.SetActive(false);
  object.SetActive(true);
  EXPECT_THAT(Drawn(system), SizeIs(3));
}

TEST_F(ParticlesTest, AStreamFreezesWhenPausedAndRunsDryWhenStopped) {
  ParticleSystem& system = object.Add<ParticleSystem>().Emit({.rate = 10, .life = 1, .speed = 50});
  // Ten a second that live one second make ten at a time. The odd 0.05 keeps the count clear of
  // the moments of birth and death.
  RunFor(3.05f);
  system.Pause();
  const std::vector<Vec2> frozen = Drawn(system);
  EXPECT_THAT(frozen, SizeIs(10));
  RunFor(2);
  EXPECT_EQ(Drawn(system), frozen);

  system.Play();
  system.Stop();
  // Nothing new is born, so half of them have died by now, and the rest are gone after 1.1
  // seconds.
  RunFor(0.5f);
  EXPECT_THAT(Drawn(system), SizeIs(5));
  RunFor(0.6f);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticlesTest, ATrailStaysBehind) {
  ParticleSystem& trail = object.Add<ParticleTrail>().Emit({.burst = 1, .life = 1});
  Step();
  object.SetPosition({300, 0});
  Step(5);
  // The particle stays at the origin, which is -300 as seen from the moved object.
  EXPECT_THAT(Drawn(trail), ::testing::ElementsAre(Vec2{-300, 0}));
}

}  // namespace
}  // namespace fp
