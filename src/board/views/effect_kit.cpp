/*
 * Supplies the parts from which effects are put together. Recipes return emitters as plain values,
 * and small modifiers take one and hand back a changed copy, so calls can be nested. The Add
 * functions then attach emitters or a rig to an object as a component, and Register stores a
 * builder that does so under a template path, with pooling included.
 */
#include "board/views/effect_kit.h"

#include "framework/core/pool_object.h"

namespace fp::fx {
namespace {

// Keys for `grow`: fast at first, then settling.
std::vector<float> Swelling() { return {0.15f, 0.58f, 0.8f, 0.92f, 0.98f, 1}; }

// Serves plain systems and trails alike, so both get their order and emitters in the same way.
ParticleSystem& Fill(ParticleSystem& system, Order order, const std::vector<Emitter>& emitters) {
  system.sortingOrder = order;
  for (const Emitter& emitter : emitters) system.Emit(emitter);
  return system;
}

}  // namespace

Colors Rainbow() { return {kRed.body, kYellow.body, kGreen.body, kBlue.body, kPurple.body}; }

// The colours run from nearly white to dark red, so as a tint over a lifetime they look like
// something cooling.
Colors Burning() { return {Rgb(0xfff8c8), Rgb(0xffc83a), kEmber, Rgb(0xd8281c)}; }

// clang-format off
Emitter Flash(float size, Color color, float life) {
  return {.sprite = "Particle/glow", .burst = 1, .life = life, .size = size,
          .grow = {0.6, 1, 1.05, 1.1}, .colors = {color}, .fade = {1, 0.8, 0.3, 0},
          .blend = Blend::Additive};
}

Emitter Wave(float size, Color color, float life) {
  return {.sprite = "Particle/wave", .burst = 1, .life = life, .size = size, .grow = Swelling(),
          .colors = {color}, .fade = {1, 0.9, 0.5, 0}};
}

// The counterpart of Wave: the ring starts at full size, shrinks to a quarter and is clearest
// shortly before it closes.
Emitter Closing(float size, Color color, float life) {
  return {.sprite = "Particle/wave", .burst = 1, .life = life, .size = size,
          .grow = {1, 0.85, 0.6, 0.25}, .colors = {color}, .fade = {0, 0.8, 1, 0.6}};
}

Emitter Rays(float size, Color color, float life) {
  return {.sprite = "Kit/rays", .burst = 1, .life = life, .size = size, .grow = Swelling(),
          .turn = {0, 30}, .spin = 70, .colors = {color}, .blend = Blend::Additive};
}

// Speed grows with reach and drag brakes it. With reach 100 the sparks start at 300 to 650; if
// drag takes off six times the speed per second, they stop at most 650 / 6 = 108 away.
Emitter Sparks(int count, float reach, Colors colors) {
  return {.burst = count, .life = {0.35, 0.7}, .speed = {reach * 3, reach * 6.5f}, .drag = 6,
          .gravity = 90, .size = {18, 34}, .grow = {0.6, 1, 0.8, 0}, .spin = {-120, 120},
          .colors = std::move(colors), .fade = {1}};
}

// Length, starting radius and speed all scale with reach, so a larger burst keeps its proportions.
// The streaks start a quarter of the way out, which leaves the middle free.
Emitter Streaks(int count, float reach, Colors colors) {
  return {.sprite = "Particle/streak", .burst = count, .life = {0.25, 0.4},
          .radius = reach * 0.25f, .even = true, .speed = {reach * 4, reach * 6}, .drag = 7,
          .size = {reach * 0.4f, reach * 0.6f}, .grow = {0.7, 1, 0.6, 0}, .aligned = true,
          .colors = std::move(colors), .fade = {1}};
}

// The speed is negative, so particles move inwards, and dividing by life makes them arrive as they
// end. With reach 100 and life 0.5 they start 80 to 120 out and cover 170 * 0.5 = 85. A life of 0
// would divide by zero.
Emitter Gathering(int count, float reach, Colors colors, float life) {
  return {.burst = count, .life = life, .radius = {reach * 0.8f, reach * 1.2f}, .even = true,
          .speed = -reach * 0.85f / life, .orbit = 160, .size = {22, 36}, .grow = {0.3, 1, 0.7},
          .colors = std::move(colors), .fade = {0, 1, 1, 1}};
}

// The angles leave out the 100 degrees around straight down, so pieces burst up and sideways
// before gravity takes them.
Emitter Debris(std::string sprite, int count, Spread size, Colors colors, float speed) {
  return {.sprite = std::move(sprite), .burst = count, .life = {0.55, 0.9}, .radius = {6, 20},
          .angle = {-40, 220}, .speed = {speed * 0.4f, speed}, .drag = 1.5, .gravity = 900,
          .size = size, .grow = {1, 1, 0.9, 0.4}, .turn = {0, 360}, .spin = {-500, 500},
          .colors = std::move(colors), .fade = {1, 1, 1, 0}};
}

Emitter Smoke(int count, float reach, Color color) {
  return {.sprite = "Particle/puff", .burst = count, .life = {0.5, 0.85}, .radius = reach * 0.25f,
          .even = true, .speed = {reach * 2, reach * 3.5f}, .drag = 4.5, .gravity = -70,
          .size = {reach * 0.55f, reach * 0.85f}, .grow = {0.7, 1, 0.9, 0.4}, .turn = {-40, 40},
          .spin = {-60, 60}, .colors = {color}};
}

// At 1.6 a second, each living 1.6 s, two or three glows overlap. As one fades another brightens,
// which gives a soft pulse without gaps.
Emitter Halo(float size, Color color) {
  return {.sprite = "Particle/glow", .rate = 1.6, .warm = true, .life = 1.6, .size = size,
          .grow = {0.85, 1.1}, .colors = {color}, .fade = {0, 0.9, 0}};
}

// With 70 a second living 0.25 to 0.5 s, about 17 to 35 are alive at once; a lower rate would show
// gaps behind a fast object.
Emitter Wake(std::string sprite, float size, Colors colors) {
  return {.sprite = std::move(sprite), .rate = 70, .life = {0.25, 0.5}, .radius = {0, size / 2},
          .speed = {10, 50}, .size = {size * 0.6f, size}, .grow = {1, 0.7, 0}, .turn = {0, 360},
          .colors = std::move(colors)};
}
// clang-format on

Emitter After(float delay, Emitter emitter) {
  // Delays add up, so an emitter that already waits 0.1 s and is put after 0.4 s starts at 0.5 s.
  emitter.delay += delay;
  return emitter;
}

Emitter At(Vec2 place, Emitter emitter) {
  emitter.at += place;
  return emitter;
}

Emitter Across(Vec2 area, Emitter emitter) {
  // Unlike the delay and the place, the area is replaced, so one set by the recipe is lost.
  emitter.area = area;
  return emitter;
}

ParticleSystem& AddParticles(GameObject& object, Order order,
                             const std::vector<Emitter>& emitters) {
  return Fill(object.Add<ParticleSystem>(Units::World), order, emitters);
}

ParticleSystem& AddTrail(GameObject& object, Order order, const std::vector<Emitter>& emitters) {
  return Fill(object.Add<ParticleTrail>(Units::World), order, emitters);
}

// The rig is shared and const: many figures can use one, and what a figure does must not alter it.
Skeleton& AddFigure(GameObject& object, Order order, std::shared_ptr<const Rig> rig) {
  Skeleton& skeleton = object.Add<Skeleton>(std::move(rig), Units::World);
  skeleton.sortingOrder = order;
  return skeleton;
}

void Register(const std::string& path, Template::Builder build) {
  Template::Register(path, [build = std::move(build)](GameObject& root) {
    // The pool component is added before the builder runs, so a builder must not add its own.
    root.Add<PoolObject>();
    build(root);
  });
}

void Register(const std::string& path, Order order, std::vector<Emitter> emitters) {
  // The template may be built many times, so the stored emitters are read here and not moved out.
  Register(path, [order, emitters = std::move(emitters)](GameObject& root) {
    AddParticles(root, order, emitters);
  });
}

}  // namespace fp::fx
