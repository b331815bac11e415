// Sparks, smoke and the like. Nothing is simulated: where a particle is follows from its number and
// its age, worked out while it is drawn. Particles never touch the game's random numbers.
//
//   object.Add<ParticleSystem>().Emit({.burst = 12, .speed = {150, 300}, .gravity = 600});
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/units.h"

namespace fp {

// Each particle draws its own value between the two.
struct Spread {
  Spread(float value) : min(value), max(value) {}
  Spread(float min, float max) : min(min), max(max) {}

  float min, max;
};

// Lengths are canvas units, angles degrees anticlockwise from the x axis, times seconds. A list
// "over its life" is a row of keys spread evenly from a particle's birth to its death.
struct Emitter {
  std::string sprite = "Particle/spark";

  // When they are born: `burst` at once, again every `repeat` if that is set; or `rate` a second.
  int burst = 0;
  float repeat = 0;
  float rate = 0;
  float delay = 0;
  float duration = 0;  // of the births; 0 is for ever
  bool warm = false;   // starts as if it had been running for a while
  Spread life = 0.6f;

  // Where: anywhere in the box `area` around `at`, and then `radius` further along their angle.
  Vec2 at;
  Vec2 area;
  Spread radius = 0;

  // How they move.
  Spread angle{0, 360};
  bool even = false;  // a burst fans out evenly
  Spread speed = 0;
  float drag = 0;  // speed falls by a factor of e in 1 / drag seconds
  float gravity = 0;
  float orbit = 0;  // degrees a second around `at`

  // How they look.
  Spread size = 24;  // width
  Vec2 stretch{1, 1};
  std::vector<float> grow;  // over its life
  Spread turn = 0;
  Spread spin = 0;
  bool aligned = false;       // the sprite's top points where it is going
  std::vector<Color> colors;  // they take turns
  std::vector<Color> tint;    // over its life
  std::vector<float> fade;    // over its life; if not given, the second half fades out
  Blend blend = Blend::Normal;
};

// Plays from the start whenever it is switched on. Its particles move with its object.
class ParticleSystem : public Renderer {
 public:
  explicit ParticleSystem(Units units = Units::Canvas) : units_(units) {}

  // Later emitters are drawn over earlier ones.
  ParticleSystem& Emit(Emitter emitter);

  // Goes on after a pause, and otherwise starts afresh.
  void Play();
  // No more are born; the living ones finish.
  void Stop();
  void Pause();
  // Some are alive or still to be born, and it is not paused.
  bool IsPlaying() const;

  std::optional<Rect> Bounds() const override;

 protected:
  void OnEnable() override;
  // Where, in the object's present coordinates, the origin was `age` seconds ago.
  virtual Vec2 OriginAgo(float /*age*/) const { return {}; }
  float LongestLife() const { return longestLife_; }

 private:
  struct Source {
    Emitter emitter;
    Sprite sprite;
  };

  void Paint(const Painter& painter) override;
  void PaintSource(const Source& source, uint32_t seed, const Painter& painter) const;
  double Age() const;
  bool IsOver() const;

  Units units_;
  std::vector<Source> sources_;
  Rect reach_;
  float longestLife_ = 0, lastBirth_ = 0;
  uint32_t seed_ = 0;
  double start_ = 0;
  std::optional<double> pausedAtAge_, stoppedAtAge_;
};

// Its particles stay where they were born while the object moves on. It notes the object's place
// every frame, so it is for things in flight.
class ParticleTrail : public ParticleSystem {
 public:
  using ParticleSystem::ParticleSystem;

  std::optional<Rect> Bounds() const override;

 private:
  struct Footprint {
    double time;
    Vec2 world;
  };

  void OnEnable() override;
  void LateUpdate() override;
  Vec2 OriginAgo(float age) const override;

  std::deque<Footprint> footprints_;
};

}  // namespace fp
