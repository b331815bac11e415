/*
 * Works out the living particles afresh for each drawing, from the clock and a seed. Emit
 * completes an emitter and widens the reach and lifetimes that Bounds and IsOver use. Play, Stop
 * and Pause only move marks on the clock, which Age reads. PaintSource finds the waves that can
 * still be alive, and Locate places their particles. ParticleTrail adds a record of past
 * positions, so that a wave can be drawn from where it was born.
 */
#include "engine/render/particles.h"

#include <limits>

#include "engine/system/time.h"

namespace fp {
namespace {

constexpr float kForEver = std::numeric_limits<float>::infinity();

// The same numbers for the same particle, every time it is drawn.
class Dice {
 public:
  // The seed fills the upper half and the particle's number the lower, so that neighbours start
  // from different states.
  Dice(uint32_t seed, int64_t particle) : state_(uint64_t{seed} << 32 ^ particle) {}

  // Each call moves the state on, so the order of the rolls in Locate is part of a particle's
  // look: a roll put in between changes all that follow. The top 24 bits, divided by 2^24, give a
  // fraction from 0 to just below 1.
  float Roll(Spread spread) {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return Lerp(spread.min, spread.max, (bits >> 40) / float{1 << 24});
  }

 private:
  uint64_t state_;
};

template <class T>
T OverLife(const std::vector<T>& keys, float progress) {
  // Needs at least one key, which Emit sees to. With keys 1, 1, 0 and progress 0.75, place is 1.5,
  // so the result is halfway between the second and third key: 0.5.
  const float place = progress * (keys.size() - 1);
  const size_t key = static_cast<size_t>(place);
  return key + 1 < keys.size() ? Lerp(keys[key], keys[key + 1], place - key) : keys.back();
}

// Seconds from one wave of births to the next; 0 when there is only one.
float Period(const Emitter& emitter) {
  // `rate` wins when both are set.
  return emitter.rate > 0 ? 1 / emitter.rate : emitter.repeat;
}

float LastBirth(const Emitter& emitter) {
  if (Period(emitter) == 0) return emitter.delay;
  // Infinity passes through the std::min and the sums below, so an endless emitter is over only
  // once it is stopped.
  return emitter.duration > 0 ? emitter.delay + emitter.duration : kForEver;
}

// How far a particle of speed 1 has come.
float Travel(const Emitter& emitter, float age) {
  // The integral of a speed that decays as exp(-drag * age). It levels off at 1 / drag: with drag
  // 2 a particle comes no further than half its starting speed.
  return emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
}

// Adds up the extremes: half the area, the largest radius, the top speed over the longest life,
// and the sprite's whole diagonal, which allows for any turn. Orbit swings the heading but not the
// distance, so it adds nothing.
Rect Reach(const Emitter& emitter, Vec2 spriteSize) {
  const float life = emitter.life.max;
  const float speed = std::max(std::abs(emitter.speed.min), std::abs(emitter.speed.max));
  const float size = emitter.size.max * std::ranges::max(emitter.grow) *
                     Length(emitter.stretch * spriteSize / spriteSize.x);
  const Rect level = Rect{emitter.at - emitter.area / 2.f, emitter.at + emitter.area / 2.f}.Grown(
      emitter.radius.max + speed * Travel(emitter, life) + size);
  // With gravity 600 and a life of 0.6 this is 108 units. The union with the fallen box also
  // covers the places on the way down.
  const Vec2 fall{0, emitter.gravity * life * life / 2};
  return level.Union({level.min - fall, level.max - fall});
}

struct Particle {
  Affine place;
  Color color;
};

// `rank` is its place in its burst. Nothing when it is dead.
std::optional<Particle> Locate(const Emitter& emitter, Dice dice, int rank, float age) {
  // PaintSource picks waves by the longest life, so those that rolled a shorter one drop out here.
  const float progress = age / dice.Roll(emitter.life);
  if (progress >= 1) return std::nullopt;

  // The half step centres each particle in its share: a burst of 4 over 0 to 360 goes to 45, 135,
  // 225 and 315, and the first and last do not meet.
  const float angle =
      emitter.even ? Lerp(emitter.angle.min, emitter.angle.max, (rank + 0.5f) / emitter.burst)
                   : dice.Roll(emitter.angle);
  const Vec2 heading = Direction(angle + emitter.orbit * age);
  const float speed = dice.Roll(emitter.speed);
  // The braces fix the order of the two rolls, left to right.
  Vec2 at = emitter.at + emitter.area * Vec2{dice.Roll({-0.5f, 0.5f}), dice.Roll({-0.5f, 0.5f})};
  at += heading * (dice.Roll(emitter.radius) + speed * Travel(emitter, age));
  at.y -= emitter.gravity * age * age / 2;

  float turn = dice.Roll(emitter.turn);
  turn += dice.Roll(emitter.spin) * age;
  if (emitter.aligned) {
    // The slope of Travel is exp(-drag * age), so this is the speed left by now, less what gravity
    // has added downwards.
    Vec2 velocity = heading * speed * std::exp(-emitter.drag * age);
    velocity.y -= emitter.gravity * age;
    // Without a speed of its own a particle points along its heading, whatever gravity does.
    if (speed == 0) velocity = heading;
    // The angle is measured from the y axis, since the sprite's top leads: straight up gives 0, to
    // the right gives -90.
    turn += Degrees(std::atan2(-velocity.x, velocity.y));
  }
  const float size = dice.Roll(emitter.size) * OverLife(emitter.grow, progress);
  return Particle{
      Affine::From(at, turn, emitter.stretch * size),
      OverLife(emitter.tint, progress) * kWhite.WithAlpha(OverLife(emitter.fade, progress))};
}

}  // namespace

ParticleSystem& ParticleSystem::Emit(Emitter emitter) {
  const Sprite sprite(emitter.sprite);
  if (!sprite) return *this;
  // The lists must not stay empty: OverLife reads their last key, Reach takes the largest of
  // `grow`, and PaintSource divides by the number of colours.
  if (emitter.grow.empty()) emitter.grow.push_back(1);
  if (emitter.colors.empty()) emitter.colors.push_back(kWhite);
  if (emitter.tint.empty()) emitter.tint.push_back(kWhite);
  if (emitter.fade.empty()) emitter.fade = std::vector<float>{1, 1, 0};
  reach_ = reach_.Union(Reach(emitter, sprite->size));
  longestLife_ = std::max(longestLife_, emitter.life.max);
  lastBirth_ = std::max(lastBirth_, LastBirth(emitter));
  sources_.push_back({std::move(emitter), sprite});
  return *this;
}

void ParticleSystem::OnEnable() {
  pausedAtAge_.reset();
  Play();
}

void ParticleSystem::Play() {
  static uint32_t plays = 0;
  // After a pause at age 3 the start is set 3 seconds back, so the age goes on from 3. Only a
  // fresh start takes a new seed and forgets an earlier Stop.
  start_ = Time::Now() - pausedAtAge_.value_or(0);
  if (!pausedAtAge_) {
    seed_ = ++plays;
    stoppedAtAge_.reset();
  }
  pausedAtAge_.reset();
}

void ParticleSystem::Stop() {
  // A paused clock stands still, so it has to run again for the living particles to finish.
  if (pausedAtAge_) Play();
  // A second Stop keeps the first mark, or more would be born in between.
  if (!stoppedAtAge_) stoppedAtAge_ = Age();
}

// Pausing twice changes nothing, as Age already returns the paused value.
void ParticleSystem::Pause() { pausedAtAge_ = Age(); }

bool ParticleSystem::IsPlaying() const { return IsRunning() && !pausedAtAge_ && !IsOver(); }

double ParticleSystem::Age() const { return pausedAtAge_.value_or(Time::Now() - start_); }

bool ParticleSystem::IsOver() const {
  // One burst after a delay of 0.2 with a life of 0.6 is over past 0.8. An earlier Stop brings the
  // last birth forward.
  return Age() > std::min<double>(lastBirth_, stoppedAtAge_.value_or(kForEver)) + longestLife_;
}

std::optional<Rect> ParticleSystem::Bounds() const {
  if (IsOver()) return std::nullopt;
  return FromCanvasUnits(units_).Bounds(reach_);
}

void ParticleSystem::Paint(const Painter& painter) {
  // Leaves 256 seeds to each play, one for each source, so that two sources or successive plays do
  // not look alike.
  uint32_t seed = seed_ << 8;
  for (const Source& source : sources_) PaintSource(source, seed++, painter);
}

void ParticleSystem::PaintSource(const Source& source, uint32_t seed,
                                 const Painter& painter) const {
  const Emitter& emitter = source.emitter;
  const double now = Age() - emitter.delay;
  // The latest moment at which a birth was possible, counted like `now` from the end of the delay.
  // It is negative when the delay has not passed or Stop came before its end.
  const double lastBirth =
      std::min<double>({Age(), LastBirth(emitter), stoppedAtAge_.value_or(kForEver)}) -
      emitter.delay;
  if (lastBirth < 0) return;

  const double period = Period(emitter);
  const int perWave = std::max(1, emitter.burst);
  int64_t firstWave = 0, lastWave = 0;
  if (period > 0) {
    // With a period of 0.5, a longest life of 1.2 and `now` at 3, this is ceil(3.6) = 4 and the
    // last wave is 6, aged 1, 0.5 and 0. A warm emitter keeps the negative waves, born before the
    // start.
    firstWave = std::ceil((now - emitter.life.max) / period);
    lastWave = std::floor(lastBirth / period);
    if (!emitter.warm) firstWave = std::max<int64_t>(0, firstWave);
  }

  // One unit wide, so that the scale from Locate is the particle's width.
  const Rect unitWide =
      Rect::AroundPivot(source.sprite->size / source.sprite->size.x, source.sprite->pivot);
  for (int64_t wave = firstWave; wave <= lastWave; ++wave) {
    const float age = now - wave * period;
    // Puts the wave where the origin was at its birth. The plain system returns zero, and its
    // particles travel with the object.
    Painter born = painter.Within(Affine::From(OriginAgo(age)) * FromCanvasUnits(units_));
    if (emitter.blend != Blend::Normal) born.blend = emitter.blend;
    for (int rank = 0; rank < perWave; ++rank) {
      // The same in every frame, which is what keeps a particle's rolls and colour steady: rank 3
      // in wave 2 of a burst of 12 is 27. Negative waves wrap around and still keep their numbers.
      const uint32_t number = wave * perWave + rank;
      if (const auto particle = Locate(emitter, Dice(seed, number), rank, age)) {
        const Color own = emitter.colors[number % emitter.colors.size()];
        born.Within(particle->place).Draw(source.sprite, unitWide, own * particle->color);
      }
    }
  }
}

void ParticleTrail::OnEnable() {
  // Otherwise new particles could be placed along the path from before the object was switched
  // off.
  footprints_.clear();
  ParticleSystem::OnEnable();
}

void ParticleTrail::LateUpdate() {
  footprints_.push_back({Time::Now(), gameObject().Position()});
  // Looks at the second footprint, so that one older than the longest life remains for OriginAgo
  // to interpolate from.
  while (footprints_.size() > 1 && footprints_[1].time < Time::Now() - LongestLife()) {
    footprints_.pop_front();
  }
}

Vec2 ParticleTrail::OriginAgo(float age) const {
  const double time = Time::Now() - age;
  // The footprints are in order of time, as the search requires. `after` is strictly later than
  // `time`, and `before` is not, so the division below is never by zero. Between x 10 at 1.0 and x
  // 20 at 1.1, the time 1.025 gives 12.5.
  const auto after = std::ranges::upper_bound(footprints_, time, {}, &Footprint::time);
  // Nothing later is noted, so the origin is where the object is now.
  if (after == footprints_.end()) return {};
  Vec2 world = after->world;
  if (after != footprints_.begin()) {
    const Footprint& before = after[-1];
    world = Lerp(before.world, world, (time - before.time) / (after->time - before.time));
  }
  // The painter applies the object's present transform, so the old place is expressed in it.
  return gameObject().ToWorld().Inverse() * world;
}

std::optional<Rect> ParticleTrail::Bounds() const {
  const std::optional<Rect> here = ParticleSystem::Bounds();
  if (!here) return here;
  Rect all = *here;
  const Affine toLocal = gameObject().ToWorld().Inverse();
  for (const Footprint& footprint : footprints_) {
    const Vec2 offset = toLocal * footprint.world;
    // A wave may have started at any footprint still kept, so the reach is repeated around each.
    all = all.Union({here->min + offset, here->max + offset});
  }
  return all;
}

}  // namespace fp
